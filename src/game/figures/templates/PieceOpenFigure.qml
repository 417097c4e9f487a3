import QtQuick
import DarkChess

// A face-down piece is lifted and turned on its edge. At "OpenPiece" its face takes over.
Figure {
    id: figure

    width: 106; height: 106
    clips: ({ "Piece_open": { duration: 0.3, events: { "OpenPiece": 0.27 } } })

    Picture {
        sprite: "ui/glow"
        pin: Node.Fill
        scale: figure.keys(figure.progress, [0, 0.8, 0.9, 1.7])
        opacity: figure.keys(figure.progress, [0.2, 0, 0.8, 1])
    }

    Picture {
        sprite: "piece/back"
        pin: Node.Fill
        pos: Qt.point(0, figure.height * figure.keys(figure.progress, [0, 0, 0.5, 0.14, 0.9, 0.04]))
        scale: figure.keys(figure.progress, [0, 1, 0.5, 1.18, 0.9, 1.05])
        scaleX: figure.keys(figure.progress, [0.25, 1, 0.95, 0.08])
    }
}
