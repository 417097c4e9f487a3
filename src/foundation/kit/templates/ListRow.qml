import QtQuick
import DarkChess

// The backing of a list's row.
Picture {
    property bool selected: false

    height: 72
    sprite: selected ? "ui/row_selected" : "ui/row"
    borders: [16]
}
