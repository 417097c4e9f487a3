import QtQuick
import DarkChess

// Placed by a point near its square's upper left corner.
Node {
    BoardState {
        m_StateImage: hint
        m_StateSprite: ["table/hint_move", "table/hint_blocked", "table/hint_eat"]
    }
    Picture { id: hint; pos: "49,-43"; width: 106; height: 106; active: false }
}
