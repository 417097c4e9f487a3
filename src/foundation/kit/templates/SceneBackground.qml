import QtQuick
import DarkChess

// The tea house, filling its parent.
Picture {
    // From 0 to 1. About 0.35 lets a table or a dense list stand out.
    property real dim: 0

    pin: Node.Fill
    sprite: "bg/evening"
    fit: Picture.Cover
    // A tint is painted in once; a veil would be blended over the whole window in every frame.
    color: Qt.tint("white", Qt.alpha(Theme.shade, dim))
}
