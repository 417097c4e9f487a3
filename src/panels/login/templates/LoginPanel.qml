import QtQuick
import DarkChess

Panel {
    component Provider: TextButton { width: 136; height: 60; tone: "wood"; fontSize: 22 }

    pos: "0,0"
    width: 510
    height: 620
    catchesPointer: true

    LoginPanel {
        m_Account: account; m_Password: password; m_Sensitive: reveal.button
        m_History: history.button; m_AccountHistory: accounts
        m_Login: login.button; m_Register: register.button; m_Forgot: forgot.button
        m_Google: google.button; m_Facebook: facebook.button; m_Apple: apple.button
    }
    Ribbon { pin: Node.Top; pos: "0,30"; maxWidth: 420; textKey: "UMOCommon:LoginPanelTitle" }

    Picture { pos: "-190,200"; width: 44; height: 44; sprite: "icon/member" }
    TextField {
        id: account
        objectName: "Account"
        pos: "26,200"; width: 372; rightRoom: 44
        placeholderKey: "UMOCommon:LoginPanelAccount"

        DropdownMenu { id: accounts; pin: Node.Fill; marksValue: false }
    }
    IconButton { id: history; objectName: "History"; pos: "182,200"; size: 50; tone: "gold"; icon: "icon/arrow_down"; blockTime: 0 }

    Picture { pos: "-190,126"; width: 44; height: 44; sprite: "icon/key" }
    TextField {
        id: password
        objectName: "Password"
        pos: "26,126"; width: 372; rightRoom: 44
        contentType: InputField.Password
        placeholderKey: "UMOCommon:LoginPanelPassword"
    }
    SwitchBase {
        id: reveal
        objectName: "Reveal"
        pos: "182,126"; width: 52; height: 52
        face: shown; offFace: masked
        active: false

        Picture { id: shown; pos: "0,0"; width: 40; height: 40; sprite: "icon/eye_open" }
        Picture { id: masked; pos: "0,0"; width: 40; height: 40; sprite: "icon/eye_closed" }
    }
    ButtonBase {
        id: forgot
        objectName: "Forgot"
        pos: "70,68"; width: 280; height: 44
        face: link

        Picture {
            id: link
            pin: Node.Fill

            BodyLabel { pin: Node.Fill; align: Node.Right; fontSize: 22; color: Theme.red; textKey: "UMOCommon:LoginPanelForgot" }
        }
    }

    TextButton { id: login; objectName: "Login"; pos: "0,0"; width: 424; height: 80; icon: "icon/login"; textKey: "UMOCommon:LoginPanelLogin" }
    TextButton { id: register; objectName: "Register"; pos: "0,-82"; width: 424; height: 68; tone: "jade"; icon: "icon/quick"; textKey: "UMOCommon:LoginPanelRegister" }

    Picture { pos: "0,-138"; sprite: "ui/divider" }
    BodyLabel { pos: "0,-170"; width: 400; height: 32; fontSize: 22; color: Theme.softInk; textKey: "UMOCommon:LoginPanelOthers" }
    Provider { id: google; objectName: "Google"; pos: "-144,-226"; text: "Google" }
    Provider { id: facebook; objectName: "Facebook"; pos: "0,-226"; text: "Facebook" }
    Provider { id: apple; objectName: "Apple"; pos: "144,-226"; text: "Apple" }
}
