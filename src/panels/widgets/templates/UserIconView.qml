import QtQuick
import DarkChess

// An avatar in a gold ring. Set its width.
ButtonBase {
    id: root

    property alias icon: icon

    width: 96
    height: width
    face: disc

    UserIcon { id: icon; m_Icon: portrait; m_Button: root.button }
    Picture {
        id: disc
        pin: Node.Fill
        sprite: "ui/avatar_back"

        Picture {
            id: portrait
            pin: Node.Center
            width: root.width * 108 / 128; height: width
            radius: width / 2
            fit: Picture.Cover
            sprite: "role/icon_upload"
        }
        Picture { pin: Node.Fill; sprite: "ui/avatar_frame" }
    }
}
