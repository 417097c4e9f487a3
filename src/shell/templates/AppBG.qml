import QtQuick
import DarkChess

Node {
    AppBG { m_BG: ["bg/day", "bg/evening", "bg/night"] }
}
