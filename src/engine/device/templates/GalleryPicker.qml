import QtQuick
import QtQuick.Dialogs
import DarkChess

Node {
    id: root

    // Where the system has no file dialog, Qt draws its own in the window's colours.
    Component.onCompleted: Object.assign(root.Window.window.palette, {
        window: Theme.parchment, base: Theme.cream, light: Theme.well, midlight: Theme.well, mid: Theme.darkGold,
        dark: Theme.wood, button: Theme.gold, highlight: Theme.gold, highlightedText: Theme.ink,
        windowText: Theme.ink, text: Theme.ink, buttonText: Theme.ink
    })

    FilePicker { m_Dialog: dialog }
    FileDialog {
        id: dialog
        parentWindow: root.Window.window
        nameFilters: ["PNG, JPEG, GIF, BMP (*.png *.jpg *.jpeg *.gif *.bmp *.PNG *.JPG *.JPEG)"]
    }
}
