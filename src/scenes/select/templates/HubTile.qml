import QtQuick
import DarkChess

// A small button in the column to the right of the cards.
HubButton {
    property alias sprite: medallion.sprite
    property alias titleKey: title.textKey

    width: 212
    height: 212
    face: panel

    Panel {
        id: panel
        pin: Node.Fill
        dark: true

        Picture { id: medallion; pos: "0,26"; width: 112; height: 112 }
        OutlinedLabel { id: title; pos: "0,-47"; width: 150; height: 34; fontSize: 24 }
    }
}
