import QtQuick
import DarkChess

Node {
    property alias tab: tab

    component Caption: TitleLabel { width: 214; height: 60; align: Node.Left; fontSize: Theme.fontBody }
    component Entry: TextField { anchors.right: parent.right; width: parent.width - 230 }
    component Rule: BodyLabel {
        x: 236; width: parent.width - x; height: 62
        wrap: true; align: Node.TopLeft; fontSize: Theme.fontSmall; color: Theme.softInk
    }

    AccountTab {
        id: tab

        m_AccountLabel: nameCaption; m_NameRule1: nameRule; m_Account: name
        m_LayerOnlineOlbrisk: ownAccount; m_Password: password; m_Password2: repetition
        m_LayerOnline3rd: loginCode
        m_SendBtn: send.button; m_DeleteBtn: remove.button
    }
    Caption { id: nameCaption; y: 8 }
    Entry { id: name; objectName: "Name"; y: 8; characterLimit: 32; placeholderKey: "UMOCommon:MemberNameHint" }
    Rule { id: nameRule; y: 76 }
    Picture { pin: Node.Top; pos: "0,-150"; sprite: "ui/divider" }
    Node {
        anchors { fill: parent; topMargin: 188; bottomMargin: 96 }

        Picture { pin: Node.Center; opacity: 0.85; sprite: "ui/tea_set"; active: !ownAccount.active && !outsideAccount.active }
        Node {
            id: ownAccount

            pin: Node.Fill
            active: false

            Caption { textKey: "UMOCommon:MemberPW" }
            Entry { id: password; objectName: "Password"; contentType: InputField.Password }
            Caption { y: 76; textKey: "UMOCommon:MemberPW2" }
            Entry { id: repetition; objectName: "Password2"; y: 76; contentType: InputField.Password }
            Rule { y: 144; textKey: "UMOCommon:MemberPWRule" }
        }
        Node {
            id: outsideAccount

            pin: Node.Fill
            active: false

            LoginCode { id: loginCode; m_LoginCode: code; m_Countdown: countdown }
            Caption { y: 18; textKey: "UMOCommon:MemberLoginCode" }
            Plate {
                x: 230; width: parent.width - x - 108; height: 96

                Label { id: code; pin: Node.Center; width: parent.width - 40; height: 76; fontSize: 52; minFontSize: 16; bold: true; color: Theme.lightGold }
            }
            Picture {
                pin: Node.TopRight
                sprite: "table/clock"

                OutlinedLabel { id: countdown; pin: Node.Center; width: 60; height: 48; fontSize: Theme.fontTitle; minFontSize: 14 }
            }
            Rule { y: 108; height: 90; textKey: "UMOCommon:MemberLoginCodeRule" }
        }
    }
    TextButton { id: send; objectName: "Send"; pin: Node.Bottom; width: 300; tone: "jade"; icon: "icon/check"; textKey: "UMOCommon:MemberSend" }
    TextButton {
        id: remove

        objectName: "Delete"
        pin: Node.Bottom; pos: "-200,0"
        width: 300
        tone: "wood"; icon: "icon/delete"; textKey: "UMOCommon:MemberDelete"
        active: false
    }
}
