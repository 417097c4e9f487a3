import QtQuick
import DarkChess

// Covers the screen behind a popup, which sets its colour.
Picture {
    pin: Node.Fill
    solid: true
    color: "transparent"
    catchesPointer: true
}
