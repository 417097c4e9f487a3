import QtQuick
import DarkChess

// A tall card that leads somewhere: a medallion, a title and a line of explanation.
HubButton {
    id: root

    // Of two cards, the first stands on the left and has the gold light.
    property bool isFirst: true
    property alias sprite: medallion.sprite
    property alias titleKey: title.textKey
    property alias hintKey: hint.textKey

    pos: Qt.point(isFirst ? -372 : -66, -111)
    width: 294
    height: 436
    face: panel

    Panel {
        id: panel
        pin: Node.Fill

        Picture { pos: "0,78"; width: 260; height: 260; sprite: root.isFirst ? "ui/rays" : "ui/glow"; color: Theme.gold }
        Picture { id: medallion; pos: "0,78"; width: 204; height: 204 }
        TitleLabel { id: title; pos: "0,-62"; width: 236; height: 52 }
        Picture { pos: "0,-96"; width: 200; height: 8; sprite: "ui/divider" }
        BodyLabel { id: hint; pos: "0,-136"; width: 212; height: 64; wrap: true; fontSize: 22; color: Theme.softInk }
    }
}
