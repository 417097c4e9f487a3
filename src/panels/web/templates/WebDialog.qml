import QtQuick
import DarkChess

DialogFrame {
    id: frame

    panelWidth: 1080
    panelHeight: 660
    titleKey: "UMOCommon:WebDialogTitle"
    buttons: TextButton { id: ok; objectName: "OK"; textKey: "UMOCommon:OK" }

    AlertDialog { m_Mask: frame.mask; m_BG: frame.panel; m_OK: ok.button }
    WebDialog { goWebView: page }
    Well {
        pin: Node.Fill

        Node { id: page; anchors { fill: parent; margins: Theme.gapSmall } YWebView {} }
    }
}
