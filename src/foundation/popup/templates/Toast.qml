import QtQuick
import DarkChess

Plate {
    pos: "0,-30"
    width: Math.max(260, Math.min(message.implicitWidth, message.width) + 80)
    height: message.height + 36

    Toast { m_Text: message }
    Label {
        id: message
        pin: Node.Center
        width: 900
        height: Math.min(implicitHeight, 320)
        wrap: true
        color: Theme.cream
        fontSize: Theme.fontLarge
    }
}
