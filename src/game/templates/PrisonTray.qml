import QtQuick
import DarkChess

// The tray beside the board that holds what one seat has captured.
Picture {
    id: root

    // -1 on the left, 1 on the right.
    required property int side
    readonly property alias cells: cells

    sprite: "table/prison"

    Node { id: cells; pos: Qt.point(-7 * root.side, 0) }
}
