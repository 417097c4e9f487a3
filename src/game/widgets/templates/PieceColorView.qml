import QtQuick
import DarkChess

Node {
    readonly property alias component: pieceColor

    width: 64; height: 64

    PieceColor {
        id: pieceColor
        m_Color: badge
        m_Particle: particles
        m_ColorSprite: ["table/colour_black", "table/colour_red"]
    }
    Picture { id: badge; pin: Node.Fill; sprite: "table/colour_black" }
    BadgeParticles { id: particles; active: false }
}
