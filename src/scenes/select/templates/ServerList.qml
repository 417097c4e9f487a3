import QtQuick
import DarkChess

// The game servers' cards, on a layer that slides in over the place of the mode buttons.
Node {
    property alias hideButton: hide.button
    readonly property var cards: [first.server, second.server, third.server]

    pin: Node.Center
    active: false

    HubAnchor {
        Panel {
            pos: "-106,-124"
            width: 832; height: 436
            dark: true

            Row {
                anchors { centerIn: parent; verticalCenterOffset: 14 }
                spacing: 12

                ServerButtonView { id: first; objectName: "Server1" }
                ServerButtonView { id: second; objectName: "Server2" }
                ServerButtonView { id: third; objectName: "Server3" }
            }
            Ribbon { pin: Node.Top; pos: "0,30"; textKey: "Select:ChooseServer" }
            IconButton { id: hide; objectName: "HideServer"; pin: Node.TopRight; pos: "14,14"; size: 72; tone: "red"; icon: "icon/close" }
        }
    }
}
