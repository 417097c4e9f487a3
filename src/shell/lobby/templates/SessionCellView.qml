import QtQuick
import DarkChess

// A table of the lobby: its settings, its two seats, its options and note.
ButtonBase {
    id: root

    component Seat: Well {
        property alias player: player
        property alias icon: avatar.icon
        property alias name: name
        property alias level: badge.level

        height: 66

        Picture { pin: Node.Center; width: 52; height: 52; sprite: "table/seat_empty"; opacity: 0.6; active: !player.active }
        Node {
            id: player
            pin: Node.Fill

            // A tap on a player is a tap on the table.
            UserIconView { id: avatar; pin: Node.Left; pos: "4,0"; width: 58; enabled: false }
            UserLevelView { id: badge; pin: Node.Right; pos: "-8,0"; width: 36 }
            BodyLabel { id: name; pin: Node.Left; pos: "68,1"; width: parent.width - 116; height: 58; align: Node.Left; bold: true; fontSize: 24; minFontSize: 13; wrap: true }
        }
    }
    component Fact: BodyLabel {
        property alias icon: mark.sprite

        height: 40
        align: Node.Left
        fontSize: 22
        bold: true

        Picture { id: mark; pin: Node.Left; pos: "-36,0"; width: 32; height: 32 }
    }

    height: 180
    face: card

    SessionCell {
        m_BG: card
        m_BGSprite: ["ui/card", "ui/plate"]
        m_TableIcon: table.icon
        m_Tap2Join: invitation
        m_TableInfo: info
        m_Speed: speed
        m_Bet: bet
        m_Observable: observable
        m_ObservableSprite: ["option/observable_off", "option/observable_on"]
        m_ObservableState: observableState
        m_Mode: mode
        m_Chariot: chariot
        m_ChariotSprite: ["option/super_chariot_off", "option/super_chariot_on"]
        m_Prisoner: prisoner
        m_PrisonerSprite: ["option/show_prisoner_off", "option/show_prisoner_on"]
        m_Player: [first.player, second.player]
        m_UserIcon: [first.icon, second.icon]
        m_UserName: [first.name, second.name]
        m_UserLevel: [first.level, second.level]
        m_Note: note
        m_Lock: lock
        m_CellBtn: root.button
        m_NoteBtn: noteButton.button
        m_Mask: mask
    }
    Picture {
        id: card
        pin: Node.Fill
        borders: [20]

        TableIconView { id: table; pin: Node.Left; pos: "14,0"; width: 116 }
        Picture { id: lock; pin: Node.TopLeft; pos: "10,-10"; width: 44; height: 44; sprite: "icon/lock" }
        Label {
            id: invitation
            anchors { fill: parent; margins: Theme.margin; leftMargin: 140 }
            color: Theme.gold
            opacity: 0.85
            textKey: "Lobby:TapToOpen"
        }
        Node {
            id: info
            anchors { fill: parent; margins: 10; leftMargin: 138; rightMargin: 14 }

            Picture { id: mode; pin: Node.TopLeft; pos: "0,-1"; width: 62; height: 42 }
            TitleLabel { pin: Node.TopLeft; pos: "66,-2"; width: info.width - 354; height: 40; align: Node.Left; fontSize: 22; minFontSize: 14; text: mode.caption }
            Fact { id: bet; pin: Node.TopRight; pos: "-128,-2"; width: 118; icon: "icon/point" }
            Fact { id: speed; pin: Node.TopRight; pos: "0,-2"; width: 86; icon: "icon/clock" }

            Seat { id: first; pin: Node.Left; pos: "0,1"; width: info.width / 2 - 4 }
            Seat { id: second; pin: Node.Right; pos: "0,1"; width: first.width }

            Picture { id: chariot; pin: Node.BottomLeft; pos: "2,3"; width: 38; height: 38 }
            Picture { id: prisoner; pin: Node.BottomLeft; pos: "44,3"; width: 38; height: 38 }
            Picture { id: observable; pin: Node.BottomLeft; pos: "86,3"; width: 38; height: 38 }
            Node {
                pin: Node.BottomLeft; pos: "127,8"
                width: 50; height: 28

                Rectangle { anchors.fill: parent; radius: 14; color: Theme.outline }
                Label { id: observableState; pos: "0,1"; width: 42; height: 28; bold: true; fontSize: 18 }
            }
            ButtonBase {
                id: noteButton
                objectName: "Note"
                pin: Node.BottomRight
                width: info.width - 188; height: Theme.minTapSize
                face: noteMark

                Picture { id: noteMark; pin: Node.Left; width: 34; height: 34; sprite: "icon/note" }
                BodyLabel { id: note; pin: Node.Right; width: parent.width - 40; height: 34; align: Node.Left; elide: true; color: Theme.softInk; fontSize: Theme.fontSmall; minFontSize: 16 }
            }
        }
        Node {
            id: mask
            anchors { fill: parent; margins: 2 }

            Rectangle { anchors.fill: parent; radius: 14; color: Qt.alpha(Theme.shade, 0.45) }
            CaptionedPicture { pin: Node.Left; pos: "10,20"; angle: 10; width: 120; height: 54; sprite: "server/full"; textKey: "Lobby:Locked"; captionWidth: 88; fontSize: Theme.fontSmall }
        }
    }
}
