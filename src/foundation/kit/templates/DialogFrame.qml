import QtQuick
import DarkChess

// The root of a dialog: mask, panel, title ribbon and a row of buttons. What is written inside it goes on the panel,
// between the title and the buttons; components written inside it stay on the root.
Node {
    id: frame

    default property alias content: body.data
    property alias buttons: buttonRow.data
    property real panelWidth: 720
    property real panelHeight: 440
    property alias dark: panel.dark
    property alias titleKey: ribbon.textKey
    property alias tone: ribbon.tone
    // A round button on the upper right corner.
    property alias hasClose: close.active

    property alias mask: mask
    property alias outside: outside
    property alias panel: panel
    property alias title: ribbon.label
    property alias close: close.button

    pin: Node.Fill

    PopupMask { id: mask }
    Node { BlockTouchPanel { id: outside } }
    Panel {
        id: panel
        pos: Qt.point(0, ribbon.active ? -12 : 0)
        width: frame.panelWidth
        height: frame.panelHeight
        catchesPointer: true

        Node {
            id: body
            anchors.fill: parent
            anchors.margins: Theme.padding
            anchors.topMargin: ribbon.active ? 64 : Theme.padding
            anchors.bottomMargin: buttonRow.width > 0 ? 36 + buttonRow.height + Theme.gap : Theme.padding
        }
        Row {
            id: buttonRow
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
            spacing: 2 * Theme.gap
        }
        Ribbon { id: ribbon; pin: Node.Top; pos: "0,30"; maxWidth: panel.width - 120; active: label.text !== "" }
        IconButton {
            id: close
            objectName: "Close"
            pin: Node.TopRight
            pos: "16,16"
            size: 72
            tone: "red"
            icon: "icon/close"
            active: false
        }
    }
}
