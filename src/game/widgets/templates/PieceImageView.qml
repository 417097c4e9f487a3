import QtQuick
import DarkChess

Node {
    readonly property alias component: pieceImage

    width: 106; height: 106

    PieceImage {
        id: pieceImage
        m_Image: image
        m_Animation: flip
        m_SelectedSprite: "piece/frame"
        m_PieceSprite: [
            "piece/back",
            "piece/black_soldier", "piece/black_cannon", "piece/black_horse", "piece/black_chariot",
            "piece/black_elephant", "piece/black_guard", "piece/black_general",
            "piece/red_soldier", "piece/red_cannon", "piece/red_horse", "piece/red_chariot",
            "piece/red_elephant", "piece/red_guard", "piece/red_general"
        ]
    }
    Picture { id: image; pin: Node.Fill; sprite: "piece/back"; active: false }
    PieceOpenFigure { id: flip; pin: Node.Fill; active: false }
}
