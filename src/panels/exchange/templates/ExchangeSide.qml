import QtQuick
import DarkChess

// One currency of the exchange dialog, under a lit heap of it.
Well {
    property alias titleKey: title.textKey
    property alias heap: heap

    width: 330
    height: 290

    TitleLabel { id: title; pin: Node.Top; pos: "0,-14"; width: 290; height: 40; fontSize: Theme.fontBody }
    Picture { pos: "0,10"; width: 200; height: 200; sprite: "ui/glow" }
    Picture { id: heap; pos: "0,14"; width: 175; height: 140 }
}
