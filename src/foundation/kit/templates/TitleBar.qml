import QtQuick
import DarkChess

// The bar across the top of a screen, with a back button and a title.
Picture {
    property alias title: title
    property alias titleKey: title.textKey
    property alias back: back.button
    property alias hasBack: back.active

    pivot: "0.5,1"
    anchorMin: "0,1"
    anchorMax: "1,1"
    height: Theme.titleBarHeight
    sprite: "ui/title_bar"
    borders: [8, 8, 8, 24]

    IconButton { id: back; objectName: "Back"; pin: Node.Left; pos: "20,6"; size: 68; icon: "icon/back" }
    OutlinedLabel {
        id: title
        pin: Node.Left
        pos: Qt.point(back.active ? 104 : Theme.margin, 8)
        width: 480
        height: 56
        align: Node.Left
        color: Theme.lightGold
        fontSize: Theme.fontTitle
    }
}
