import QtQuick
import DarkChess

Node {
    pin: Node.TopLeft

    FPS { m_Text: rate }
    OutlinedLabel { id: rate; pin: Node.TopLeft; pos: "8,-4"; fontSize: Theme.fontSmall }
}
