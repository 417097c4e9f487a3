import QtQuick
import DarkChess

// The point gem and its counter on a plate.
Plate {
    id: root

    property alias point: point
    property alias label: label

    width: 220
    height: 48

    UserPoint { id: point; m_Point: label }
    Picture { id: gem; pin: Node.Left; pos: "10,0"; width: root.height - 12; height: width; sprite: "icon/point" }
    Label {
        id: label
        pin: Node.Right; pos: "-18,0"
        width: root.width - gem.width - 34; height: root.height - 6
        align: Node.Right
        text: "0"; bold: true; color: Theme.lightGold
    }
}
