import QtQuick
import DarkChess

DialogFrame {
    id: frame

    panelWidth: 760
    panelHeight: memo.text === "" ? 300 : 380
    buttons: [
        TextButton { id: cancel; objectName: "Cancel"; tone: "wood"; textKey: "UMOCommon:Cancel" },
        TextButton { id: ok; objectName: "OK"; textKey: "UMOCommon:OK" }
    ]

    InputDialog {
        m_Mask: frame.mask
        m_PanelRT: frame.panel
        m_Title: frame.title
        m_Input: input
        m_Memo: memo
        m_OK: ok.button
        m_Cancel: cancel.button
    }
    TextField { id: input; objectName: "Input"; pin: Node.Top; pos: "0,-24"; width: 640; characterLimit: 60 }
    BodyLabel { id: memo; pin: Node.Bottom; width: 640; height: 84; wrap: true; color: Theme.softInk }
}
