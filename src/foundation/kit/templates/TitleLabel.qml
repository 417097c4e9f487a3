import QtQuick
import DarkChess

// A heading on parchment.
Label {
    color: Theme.deepRed
    fontSize: Theme.fontLarge
    bold: true
}
