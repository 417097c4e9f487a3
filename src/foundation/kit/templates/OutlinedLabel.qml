import QtQuick
import DarkChess

// Text on art, lacquer or any colour.
Label {
    color: Theme.cream
    fontSize: Theme.fontBody
    bold: true
    outlineColor: Theme.outline
    outlineWidth: 2.5
}
