import QtQuick
import DarkChess

// The strip below the board: the menu, the chat and the table's terms on the left, the actions on the right.
Node {
    readonly property alias mode: mode
    readonly property alias chatList: chatList
    readonly property alias autoIcon: autoIcon
    readonly property alias autoText: autoText
    readonly property Label bet: bet.label
    readonly property Label playTime: playTime.label
    readonly property YButton settings: settings.button
    readonly property YButton chat: chat.button
    readonly property YButton quitEat: quitEat.button
    readonly property YButton requestDraw: requestDraw.button
    readonly property YButton requestLose: requestLose.button
    readonly property YButton autoButton: autoButton.button

    height: 72

    Row {
        spacing: 10

        IconButton { id: settings; objectName: "Menu"; size: 72; icon: "icon/menu"; blockTime: 0.3 }
        IconButton {
            id: chat
            objectName: "Chat"
            size: 72; icon: "icon/chat"

            DropdownMenu { id: chatList; pin: Node.Fill; listWidth: 460; marksValue: false }
        }
        Plate {
            width: 330; height: 72

            Picture { id: mode; pin: Node.Left; pos: "12,0"; width: 82; height: 56 }
            Label {
                pin: Node.Left; pos: "102,15"
                width: 214; height: 28
                align: Node.Left
                text: mode.caption; color: Theme.cream; bold: true; fontSize: Theme.fontSmall
            }
            IconCounter { id: bet; pin: Node.Left; pos: "100,-14"; width: 134; height: 30; icon: "icon/point" }
            IconCounter { id: playTime; pin: Node.Left; pos: "240,-14"; width: 80; height: 30; icon: "icon/hourglass" }
        }
    }
    Row {
        anchors.right: parent.right
        spacing: 10

        TextButton {
            id: quitEat
            objectName: "QuitEat"
            width: 200; fontSize: 24; tone: "gold"; icon: "icon/check"; textKey: "GameQuitEat"
            // A chain can offer the button again within a second.
            blockTime: 0
        }
        TextButton {
            id: requestDraw
            objectName: "RequestDraw"
            width: 180; fontSize: 24; tone: "jade"; icon: "icon/draw"; textKey: "GameRequestDraw"
        }
        TextButton {
            id: requestLose
            objectName: "RequestLose"
            width: 180; fontSize: 24; icon: "icon/flag"; textKey: "GameRequestLose"
        }
        // An observer sees the plate without the button on it.
        Plate {
            width: 190; height: 72

            ButtonBase {
                id: autoButton
                objectName: "Auto"
                pin: Node.Fill
                face: autoFace; blockTime: 0.3

                Picture { id: autoFace; pin: Node.Fill; sprite: "ui/plate"; borders: [20] }
            }
            Picture { id: autoIcon; pin: Node.Left; pos: "16,0"; width: 40; height: 40 }
            OutlinedLabel { id: autoText; pin: Node.Right; pos: "-14,1"; width: 116; height: 52; fontSize: 24 }
        }
    }
}
