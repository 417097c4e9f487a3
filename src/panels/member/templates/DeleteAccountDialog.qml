import QtQuick
import DarkChess

DialogFrame {
    id: frame

    component Term: TitleLabel { height: 72; fontSize: 48; color: Theme.ink }

    panelWidth: 800
    panelHeight: 500
    titleKey: "UMOCommon:MemberDelete"
    buttons: [
        TextButton { id: cancel; objectName: "Cancel"; tone: "wood"; textKey: "UMOCommon:Cancel" },
        TextButton { id: ok; objectName: "OK"; icon: "icon/delete"; textKey: "UMOCommon:OK" }
    ]

    MessageDialog { m_Mask: frame.mask; m_BG: frame.panel; m_OK: ok.button; m_Text: message }
    ConfirmDialog { m_Cancel: cancel.button }
    DeleteAccountDialog { m_BGRT: frame.panel; m_Num1: first; m_Num2: second; m_Answer: answer }
    Picture { pin: Node.TopLeft; pos: "16,-40"; width: 96; height: 96; sprite: "icon/warning" }
    BodyLabel { id: message; pin: Node.TopRight; pos: "-8,-8"; width: 568; height: 160; wrap: true; align: Node.Left }
    Well {
        pin: Node.Bottom
        pos: "0,8"
        width: 680
        height: 116

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Term { id: first; width: 110 }
            Term { text: "+"; color: Theme.deepRed }
            Term { id: second; width: 110 }
            Term { text: "="; color: Theme.deepRed }
            TextField {
                id: answer

                objectName: "Sum"
                width: 190; height: 72
                fontSize: 44
                contentType: InputField.Digits
                characterLimit: 4
                horizontalAlignment: TextInput.AlignHCenter
            }
        }
    }
}
