import QtQuick
import DarkChess

// A hand scroll that reads: a side's badge, what that side does, and an icon of it.
Picture {
    property alias badge: badge.component
    property alias textKey: words.textKey
    property alias icon: icon.sprite

    pos: "0,-10"
    width: Math.max(700, line.width + 260)
    borders: [120, 0]

    Row {
        id: line
        anchors.centerIn: parent
        spacing: Theme.gap

        PieceColorView { id: badge }
        OutlinedLabel { id: words; height: 64; fontSize: 40 }
        Picture { id: icon }
    }
}
