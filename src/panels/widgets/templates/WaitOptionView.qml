import QtQuick
import DarkChess

// An option's line on a plate. `spriteOff` and `spriteOn` are its pictures as a switch.
Plate {
    id: root

    property alias option: option
    property string spriteOff: "ui/check_off"
    property string spriteOn: "ui/check_on"

    width: 300
    height: 60

    WaitOption {
        id: option
        m_Text: plain
        m_SwitchImage: mark
        m_SwitchSprite: [root.spriteOff, root.spriteOn]
        m_SwitchText: caption
        m_SwitchOutline: outline
    }
    Label { id: plain; pin: Node.Center; width: root.width - 32; height: root.height - 10; bold: true; color: Theme.cream }
    Picture { id: mark; active: false; pin: Node.Left; pos: "12,0"; width: root.height - 16; height: width }
    OutlinedLabel {
        id: caption
        active: false
        pin: Node.Right; pos: "-16,0"
        width: root.width - mark.width - 38; height: root.height - 10
        align: Node.Left

        TextOutline { id: outline; _useFace: false; _outlineWidth: 2 }
    }
}
