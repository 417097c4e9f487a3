import QtQuick
import DarkChess

// Text on parchment.
Label {
    color: Theme.ink
    fontSize: Theme.fontBody
}
