import QtQuick
import DarkChess

DialogFrame {
    id: frame

    component Heading: BodyLabel { pin: Node.TopLeft; width: 300; height: 32; align: Node.Left; bold: true; fontSize: 22; color: Theme.softInk }
    component Mode: SwitchBase {
        property alias pictureKey: picture.pictureKey

        width: 320
        height: 156
        face: chosen
        offFace: plain

        Picture { id: chosen; pin: Node.Fill; sprite: "ui/row_selected"; borders: [16] }
        Picture { id: plain; pin: Node.Fill; sprite: "ui/row"; borders: [16] }
        Picture { id: picture; pos: "0,20"; width: 150; height: 102 }
        Picture { pin: Node.TopLeft; pos: "12,-12"; width: 40; height: 40; sprite: chosen.active ? "ui/radio_on" : "ui/radio_off" }
        BodyLabel { pin: Node.Bottom; pos: "0,10"; width: 280; height: 40; bold: true; text: picture.caption }
    }
    component Option: CheckSwitch {
        property alias icon: mark.sprite

        width: 320
        label.width: width - 112

        Picture { id: mark; pin: Node.Left; pos: "56,0"; width: 48; height: 48 }
    }

    panelWidth: 1088
    panelHeight: 660
    titleKey: "Lobby:Open"
    buttons: [
        TextButton { id: cancel; objectName: "Cancel"; tone: "wood"; textKey: "UMOCommon:Cancel" },
        TextButton { id: ok; objectName: "OK"; textKey: "UMOCommon:OK" }
    ]

    OpenDialog {
        m_Mask: frame.mask
        m_BG: frame.panel
        m_Bet: bet
        m_Speed: [slow.button, medium.button, fast.button]
        m_Mode: [classic.button, openChain.button, hiddenChain.button]
        m_Observable: observable.button
        m_SuperChariot: chariot.button
        m_ShowPrisoner: prisoner.button
        m_Note: note
        m_Password: password
        m_OK: ok.button
        m_Cancel: cancel.button
    }

    Mode { id: classic; pin: Node.TopLeft; pos: "0,-8"; pictureKey: "Lobby:LobbyMode1" }
    Mode { id: openChain; pin: Node.Top; pos: "0,-8"; pictureKey: "Lobby:LobbyMode2" }
    Mode { id: hiddenChain; pin: Node.TopRight; pos: "0,-8"; pictureKey: "Lobby:LobbyMode3" }

    Option { id: chariot; pin: Node.TopLeft; pos: "0,-186"; icon: "option/super_chariot_on"; textKey: "Lobby:SuperChariot" }
    Option { id: prisoner; pin: Node.Top; pos: "0,-186"; icon: "option/show_prisoner_on"; textKey: "Lobby:ShowPrisoner" }
    Option { id: observable; pin: Node.TopRight; pos: "0,-186"; icon: "option/observable_on"; textKey: "Lobby:Observable" }

    Heading { pos: "4,-254"; textKey: "Lobby:Bet" }
    DropdownBox { id: bet; objectName: "Bet"; pin: Node.TopLeft; pos: "0,-288" }
    Heading { pos: "344,-254"; textKey: "Lobby:Speed" }
    RadioSwitch { id: slow; pin: Node.TopLeft; pos: "340,-294"; width: 210; textKey: "UMOCommon:SessionSpeed1" }
    RadioSwitch { id: medium; pin: Node.TopLeft; pos: "565,-294"; width: 210; textKey: "UMOCommon:SessionSpeed2" }
    RadioSwitch { id: fast; pin: Node.TopLeft; pos: "790,-294"; width: 210; textKey: "UMOCommon:SessionSpeed3" }

    Heading { pos: "4,-362"; textKey: "Lobby:Password" }
    // No longer than the keypad takes when somebody joins.
    TextField { id: password; objectName: "Password"; pin: Node.TopLeft; pos: "0,-396"; width: 320; characterLimit: 20; placeholderKey: "Lobby:PasswordHint" }
    Heading { pos: "344,-362"; textKey: "Lobby:Note" }
    TextField { id: note; objectName: "TableNote"; pin: Node.TopRight; pos: "0,-396"; width: 660; characterLimit: 60; placeholderKey: "Lobby:NoteHint" }
}
