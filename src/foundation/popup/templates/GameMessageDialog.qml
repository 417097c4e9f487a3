import QtQuick
import DarkChess

// A message with OK, and a Cancel button that stays hidden unless a ConfirmDialog takes it. It grows with its text.
DialogFrame {
    id: frame

    property alias cancel: cancel.button

    panelWidth: 760
    panelHeight: Math.max(340, message.height + 216)
    buttons: [
        TextButton { id: cancel; objectName: "Cancel"; tone: "wood"; textKey: "UMOCommon:Cancel"; active: false },
        TextButton { id: ok; objectName: "OK"; textKey: "UMOCommon:OK" }
    ]

    MessageDialog { m_Mask: frame.mask; m_BG: frame.panel; m_OK: ok.button; m_Text: message }
    BodyLabel {
        id: message
        pos: "0,-4"
        width: 640
        height: Math.min(implicitHeight, 480)
        wrap: true
        fontSize: Theme.fontLarge
        minFontSize: 16
    }
}
