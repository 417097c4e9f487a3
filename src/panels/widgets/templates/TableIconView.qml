import QtQuick
import DarkChess

// A table with its number across the legs. Set its width.
Picture {
    id: root

    property alias icon: icon

    width: 128
    height: width
    sprite: "table/style_1"

    TableIcon {
        id: icon
        m_TableIcon: root
        m_IconSprite: ["table/style_1", "table/style_2", "table/style_3", "table/style_4", "table/style_5"]
        m_TableID: number
    }
    OutlinedLabel {
        id: number
        pos: Qt.point(0, -root.height * 0.28)
        width: root.width * 0.8; height: root.height * 0.42
        fontSize: root.height / 4
    }
}
