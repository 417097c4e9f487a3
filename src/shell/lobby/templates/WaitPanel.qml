import QtQuick
import DarkChess

PanelFrame {
    component Line: WaitOptionView {
        property alias textKey: name.textKey

        width: 214
        height: 56

        BodyLabel { id: name; pin: Node.Left; pos: "-196,0"; width: 186; height: parent.height; align: Node.Left; wrap: true; fontSize: 24 }
    }

    WaitPanel {
        m_TableIcon: table.icon
        m_Lock: lock
        m_Password: password
        m_Mode: mode
        m_Player: [first.player, second.player]
        m_Bet: bet.option
        m_Speed: speed.option
        m_Observable: observable.option
        m_SuperChariot: chariot.option
        m_ShowPrisoner: prisoner.option
        m_Start: start.button
    }

    Panel {
        pos: "-392,0"
        width: 500; height: 620

        TableIconView { id: table; pin: Node.TopLeft; pos: "50,-52"; width: 148 }
        Picture { id: mode; pin: Node.TopRight; pos: "-64,-44"; width: 176; height: 120 }
        TitleLabel { pin: Node.TopRight; pos: "-45,-164"; width: 214; height: 44; fontSize: Theme.fontBody; text: mode.caption }
        Picture { pin: Node.Top; pos: "0,-218"; sprite: "ui/divider" }
        Column {
            anchors { right: parent.right; rightMargin: 45; bottom: parent.bottom; bottomMargin: 54 }
            spacing: 10

            Line { id: bet; textKey: "Lobby:Bet" }
            Line { id: speed; textKey: "Lobby:Speed" }
            Line { id: chariot; textKey: "Lobby:SuperChariot"; spriteOn: "option/super_chariot_on"; spriteOff: "option/super_chariot_off" }
            Line { id: prisoner; textKey: "Lobby:ShowPrisoner"; spriteOn: "option/show_prisoner_on"; spriteOff: "option/show_prisoner_off" }
            Line { id: observable; textKey: "Lobby:Observable"; spriteOn: "option/observable_on"; spriteOff: "option/observable_off" }
        }
    }
    Node {
        pos: "262,0"
        width: 760; height: 620

        Plate {
            id: lock
            active: false
            pos: "0,250"
            width: 400; height: 64

            Picture { pin: Node.Left; pos: "14,0"; width: 44; height: 44; sprite: "icon/lock" }
            Label { id: password; pin: Node.Right; pos: "-20,0"; width: 314; height: 52; bold: true; color: Theme.lightGold; fontSize: Theme.fontLarge }
        }
        WaitPlayerView { id: first; pos: "-226,30" }
        Picture { pos: "0,30"; sprite: "duel/versus" }
        WaitPlayerView { id: second; pos: "226,30" }
        TextButton { id: start; objectName: "Start"; pos: "0,-220"; width: 360; height: 92; tone: "jade"; icon: "icon/play"; textKey: "Lobby:Start" }
        OutlinedLabel { active: !start.active; pos: "0,-220"; width: 720; height: 56; fontSize: Theme.fontLarge; textKey: "Lobby:WaitForHolder" }
    }
}
