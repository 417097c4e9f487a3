import QtQuick
import DarkChess

// A large framed sheet. Content keeps Theme.padding from its edges.
Picture {
    property bool dark: false

    sprite: dark ? "ui/panel_dark" : "ui/panel"
    borders: [76]
}
