import QtQuick
import DarkChess

// How many moves are left before one of the draw rules ends the game. It comes and goes with its counter.
Plate {
    property alias textKey: caption.textKey
    readonly property alias counter: counter

    width: 380; height: 44
    active: counter.active

    Picture { pin: Node.Left; pos: "12,0"; width: 30; height: 30; sprite: "icon/draw" }
    Label {
        id: caption
        pin: Node.Left; pos: "50,1"
        width: 258; height: 34
        align: Node.Left
        color: Theme.cream; fontSize: Theme.fontSmall
    }
    Label { id: counter; pos: "152,0"; width: 56; height: 40; fontSize: Theme.fontLarge; active: false }
}
