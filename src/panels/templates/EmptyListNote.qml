import QtQuick
import DarkChess

// Lies over a list on parchment that has no rows.
Node {
    property alias textKey: note.textKey

    pin: Node.Fill
    active: false

    Picture { pos: "0,40"; width: 260; height: 140; sprite: "ui/tea_set" }
    BodyLabel { id: note; pos: "0,-70"; width: parent.width - 2 * Theme.margin; height: 72; wrap: true; color: Theme.softInk }
}
