import QtQuick
import DarkChess

DialogFrame {
    id: frame

    component Lacquer: CaptionedPicture {
        pos: "0,0"; width: 230; height: Theme.buttonHeight
        borders: [26, 22, 26, 26]
        captionPos: "0,4"; fontSize: 28; label.outlineWidth: 1.5
    }

    panelWidth: 1160
    panelHeight: 670

    AlertDialog { m_Mask: frame.mask; m_BG: frame.panel; m_OK: ok.button }
    DocDialog {
        m_Title: title; goWebView: page
        m_Cancel: cancel.button; m_AdPrivacy: adPrivacy.button; m_DoNotSell: doNotSell.button
    }
    Well {
        anchors { fill: parent; topMargin: 14; bottomMargin: 76 }

        Node { id: page; anchors { fill: parent; margins: Theme.gapSmall } YWebView {} }
    }
    CaptionedPicture {
        id: title
        pin: Node.Top; pos: "0,74"; width: 560; height: 88
        borders: [80, 0]
        captionPos: "0,8"; captionWidth: 390; captionHeight: 52; fontSize: 32
    }
    TextButton { id: cancel; objectName: "Cancel"; pin: Node.Bottom; pos: "-130,-8"; width: 230; tone: "wood"; textKey: "UMOCommon:Close" }
    ButtonBase {
        id: ok
        objectName: "OK"
        pin: Node.Bottom; pos: "130,-8"; width: 230; height: Theme.buttonHeight
        face: raised
        button.m_PressedImage: pressed

        Lacquer { id: raised; pictureKey: "Alert:Accept" }
        Lacquer { id: pressed; pictureKey: "Alert:Accept"; scale: Theme.pressedScale }
    }
    TextButton {
        id: adPrivacy
        objectName: "AdPrivacy"
        pin: Node.BottomLeft; pos: "8,-2"; width: 260; height: 60
        tone: "gold"; textKey: "UMOCommon:AdPrivacy"
        active: false
    }
    CheckSwitch {
        id: doNotSell
        objectName: "DoNotSell"
        pin: Node.BottomLeft; pos: "8,-4"; width: 276; height: 66
        textKey: "UMOCommon:DoNotSell"; fontSize: Theme.fontSmall; label.wrap: true
        active: false
    }
}
