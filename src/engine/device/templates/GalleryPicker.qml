import QtQuick
import QtQuick.Dialogs
import DarkChess

Node {
    id: root

    FilePicker { m_Dialog: dialog }
    FileDialog {
        id: dialog
        parentWindow: root.Window.window
        nameFilters: ["PNG, JPEG, GIF, BMP (*.png *.jpg *.jpeg *.gif *.bmp *.PNG *.JPG *.JPEG)"]
    }
}
