import QtQuick
import DarkChess

Node {
    readonly property alias component: lastPiece

    width: 36; height: 36

    LastPiece { id: lastPiece; m_Image: star; m_LastPieceSprite: ["table/last_black", "table/last_red"] }
    Picture { id: star; pin: Node.Fill; sprite: "table/last_black"; active: false }
}
