import QtQuick
import DarkChess

// An inset that holds a list or a group.
Picture {
    property bool dark: false

    sprite: dark ? "ui/well_dark" : "ui/well"
    borders: [24]
}
