import QtQuick
import DarkChess

// The board. Its layers and its touch area share one centre, from which the squares are measured.
Picture {
    readonly property alias pieces: pieces
    readonly property alias marks: marks
    readonly property alias shuffle: shuffle
    readonly property var lastPieces: [last0.component, last1.component]

    objectName: "Board"
    sprite: "table/board"

    TouchBoard {}
    Node { id: pieces; pin: Node.Fill }
    Node {
        id: marks
        pin: Node.Fill

        LastPieceView { id: last0 }
        LastPieceView { id: last1 }
    }
    ShuffleFigure { id: shuffle; pin: Node.Center; active: false }
}
