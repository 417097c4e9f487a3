import QtQuick
import DarkChess

DialogFrame {
    id: frame

    panelWidth: 1060
    panelHeight: 600
    titleKey: "UMOCommon:TransferTitle"
    buttons: TextButton { id: close; objectName: "OK"; tone: "wood"; textKey: "UMOCommon:Close" }

    TransferDialog {
        m_Mask: frame.mask; m_BG: frame.panel; m_OK: close.button
        m_Publish: publish.button; m_Recover: recover.button; m_Code: code; m_InputCode: input
    }
    TransferStep {
        pin: Node.BottomLeft
        icon: "icon/share"; titleKey: "UMOCommon:TransferOldDevice"; textKey: "UMOCommon:TransferOldDeviceHelp"

        Picture { pin: Node.Bottom; pos: "0,106"; width: 64; height: 64; sprite: "icon/key" }
        TextButton { id: publish; objectName: "Publish"; pin: Node.Bottom; pos: "0,22"; width: 340; textKey: "UMOCommon:TransferGetCode" }
        Plate { pin: Node.Bottom; pos: "0,24"; width: 340; height: 70; active: code.active }
        Label {
            id: code
            pin: Node.Bottom; pos: "0,28"; width: 310; height: 62
            active: false
            bold: true; color: Theme.lightGold; fontSize: 42
        }
    }
    Picture { pin: Node.Center; width: 56; height: 56; sprite: "icon/arrow_right" }
    TransferStep {
        pin: Node.BottomRight
        icon: "icon/transfer"; titleKey: "UMOCommon:TransferNewDevice"; textKey: "UMOCommon:TransferNewDeviceHelp"

        TextField {
            id: input
            objectName: "Code"
            pin: Node.Bottom; pos: "0,108"; width: 340
            characterLimit: 16
            horizontalAlignment: TextInput.AlignHCenter
            placeholderKey: "UMOCommon:TransferCodeHint"
        }
        TextButton { id: recover; objectName: "Recover"; pin: Node.Bottom; pos: "0,22"; width: 340; tone: "jade"; textKey: "UMOCommon:TransferRecover" }
    }
}
