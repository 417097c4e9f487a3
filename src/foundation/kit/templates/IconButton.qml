import QtQuick
import DarkChess

// A round button with an icon.
ButtonBase {
    id: root

    // "wood", "red", "gold" or "jade".
    property string tone: "wood"
    property real size: 80
    property alias icon: icon.sprite

    width: size
    height: size
    face: disc

    Picture {
        id: disc
        pin: Node.Fill
        sprite: root.tone === "wood" ? "ui/button_round" : "ui/button_round_" + root.tone

        Picture { id: icon; pos: Qt.point(0, root.height / 44); width: Math.round(root.width * 0.56); height: width }
    }
}
