import QtQuick
import DarkChess

// A dropdown that shows its value and opens when it is tapped.
DropdownMenu {
    id: box

    property alias label: label

    width: 320
    height: 60
    listWidth: width
    catchesPointer: true

    Picture { pin: Node.Fill; sprite: box.open ? "ui/input_focus" : "ui/input"; borders: [16] }
    BodyLabel {
        id: label
        anchors { fill: parent; leftMargin: 18; rightMargin: 54 }
        align: Node.Left
        text: box.caption
    }
    Picture { pin: Node.Right; pos: "-14,0"; width: 32; height: 32; sprite: box.open ? "icon/arrow_up" : "icon/arrow_down" }
}
