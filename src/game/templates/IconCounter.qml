import QtQuick
import DarkChess

// An icon with a number after it.
Node {
    id: root

    property alias icon: icon.sprite
    readonly property alias label: label

    height: 32

    Picture { id: icon; pin: Node.Left; width: root.height - 4; height: width }
    Label {
        id: label
        pin: Node.Right
        width: root.width - icon.width - 2; height: root.height
        align: Node.Left
        fontSize: 24
    }
}
