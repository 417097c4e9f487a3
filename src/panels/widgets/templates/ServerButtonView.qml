import QtQuick
import DarkChess

// A game server's card.
Node {
    property alias server: server
    property alias button: button

    width: 240
    height: 310

    YButton { id: button; m_SizeAsImage: false; m_NormalImage: normal; m_PressedImage: pressed; m_DisabledImage: disabled }
    ServerButton {
        id: server
        m_Title: [normal.title, pressed.title, disabled.title]
        m_Full: [normal.full, pressed.full, disabled.full]
        m_ServerImage1: ["server/hall_1", "server/hall_2", "server/hall_3"]
        m_ServerImage2: ["server/hall_1_pressed", "server/hall_2_pressed", "server/hall_3_pressed"]
    }
    ServerButtonLook { id: normal }
    ServerButtonLook { id: pressed; active: false }
    ServerButtonLook { id: disabled; active: false; grayscale: true }
}
