import QtQuick
import DarkChess

Node {
    pin: Node.Fill

    GameMenuPanel {
        m_Mask: mask; m_Block: outside; m_Back: back.button; goContainer: container
        m_Icon: table.icon
        m_Info: info
        goMenuItem: MenuEntry {
            size: 92
            title.width: 152
            title.fontSize: 22

            GameMenuItem {
                m_IconSuperChariotOn: "option/super_chariot_on"; m_IconSuperChariotOff: "option/super_chariot_off"
                m_IconShowPrisonerOn: "option/show_prisoner_on"; m_IconShowPrisonerOff: "option/show_prisoner_off"
            }
        }
    }
    PopupMask { id: mask }
    Node { BlockTouchPanel { id: outside } }
    Node {
        id: container
        anchorMin: "0,0"; anchorMax: "1,0"; pivot: "0.5,0"
        height: 330

        // Its lower frame lies below the edge of the screen.
        Node {
            pin: Node.Fill; clip: true
            Panel { pin: Node.Top; width: 1240; height: 420; dark: true; catchesPointer: true }
        }
        TableIconView { id: table; pivot: "0,0.5"; pos: "0,84"; width: 88 }
        OutlinedLabel { id: info; pivot: "0,0.5"; pos: "0,84"; width: Math.min(implicitWidth, 1040); height: 84; align: Node.Left }
        Picture { pos: "0,22"; width: 700; height: 16; sprite: "ui/divider" }
        IconButton { id: back; objectName: "Close"; pin: Node.Top; pos: "600,16"; size: 72; tone: "red"; icon: "icon/close" }
    }
}
