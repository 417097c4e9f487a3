import QtQuick
import DarkChess

Node {
    pin: Node.Fill

    MenuPanel {
        m_Mask: mask; m_Block: outside; m_Back: back.button; goContainer: container
        goMenuItem: MenuEntry {}
        goMenuLanguage: DropdownMenu {
            pin: Node.Fill
            listWidth: 240
            options: ["繁體中文", "简体中文", "English", "日本語", "Español"]

            MenuLanguage {}
        }
    }
    PopupMask { id: mask }
    Node { BlockTouchPanel { id: outside } }
    Node {
        id: container
        pin: Node.Fill

        Panel { pos: "0,0"; width: 1270; height: 540; dark: true }
        Ribbon { pos: "0,262"; textKey: "UMOCommon:Settings" }
        IconButton { id: back; objectName: "Close"; pos: "608,246"; size: 72; tone: "red"; icon: "icon/close" }
    }
}
