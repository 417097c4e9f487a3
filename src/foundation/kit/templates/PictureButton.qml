import QtQuick
import DarkChess

// A picture or medallion that is a button, with a caption across its foot.
ButtonBase {
    id: root

    property alias picture: picture
    property alias sprite: picture.sprite
    property alias pictureKey: picture.pictureKey
    property alias label: picture.label
    property alias textKey: picture.textKey
    property alias fontSize: picture.fontSize

    width: picture.implicitWidth
    height: picture.implicitHeight
    face: picture

    CaptionedPicture {
        id: picture
        pin: Node.Fill
        captionPos: Qt.point(0, -root.height / 2)
        captionWidth: root.width * 1.25
        captionHeight: fontSize * 1.5
        fontSize: Math.max(Theme.fontSmall, Math.min(Theme.fontLarge, root.height / 5.5))
    }
}
