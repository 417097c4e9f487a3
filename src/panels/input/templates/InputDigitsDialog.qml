import QtQuick
import DarkChess

DialogFrame {
    id: frame

    component Key: TextButton { width: 156; height: 76; tone: "gold"; fontSize: Theme.fontTitle; blockTime: 0; objectName: "Key" + text }

    panelWidth: 600
    panelHeight: memo.text === "" ? 620 : 668
    buttons: [
        TextButton { id: cancel; objectName: "Cancel"; tone: "wood"; textKey: "UMOCommon:Cancel" },
        TextButton { id: ok; objectName: "OK"; textKey: "UMOCommon:OK" }
    ]

    InputDigitsDialog {
        m_Mask: frame.mask
        m_PanelRT: frame.panel
        m_Title: frame.title
        m_Input: digits
        m_Memo: memo
        m_Digits: [k0.button, k1.button, k2.button, k3.button, k4.button, k5.button, k6.button, k7.button, k8.button, k9.button]
        m_Back: back.button
        m_Clear: clear.button
        m_OK: ok.button
        m_Cancel: cancel.button
    }
    Plate {
        pin: Node.Top; pos: "0,-8"
        width: keys.width; height: 72

        Label { id: digits; pin: Node.Center; width: parent.width - 32; height: 56; fontSize: 40; bold: true; color: Theme.lightGold }
    }
    BodyLabel { id: memo; pin: Node.Top; pos: "0,-84"; width: keys.width; height: 52; wrap: true; fontSize: Theme.fontSmall; color: Theme.softInk }
    Grid {
        id: keys
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        columns: 3
        spacing: 10

        Key { id: k1; text: "1" }
        Key { id: k2; text: "2" }
        Key { id: k3; text: "3" }
        Key { id: k4; text: "4" }
        Key { id: k5; text: "5" }
        Key { id: k6; text: "6" }
        Key { id: k7; text: "7" }
        Key { id: k8; text: "8" }
        Key { id: k9; text: "9" }
        Key { id: clear; objectName: "KeyClear"; tone: "wood"; icon: "icon/delete" }
        Key { id: k0; text: "0" }
        Key { id: back; objectName: "KeyBack"; tone: "wood"; icon: "icon/backspace" }
    }
}
