import QtQuick
import DarkChess

Node {
    AppSound {
        m_BGM: ["music_1", "music_2", "music_3"]
        m_Click: "click"
        m_OpenPiece: "open_piece"
        m_MovePiece: "move_piece"
        m_EatPiece: "eat_piece"
    }
}
