import QtQuick
import DarkChess

// The dish on which one side's pick appears, under that side's name.
Picture {
    property alias piece: pick.component
    property alias textKey: name.textKey

    sprite: "duel/slot"

    PieceImageView { id: pick; pos: "0,0" }
    OutlinedLabel { id: name; pos: "0,96"; width: 300; height: 40; color: Theme.lightGold }
}
