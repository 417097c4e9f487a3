import QtQuick
import DarkChess

// Lies over the board and leaves the table's buttons free: auto-play can be switched on during the duel.
Node {
    readonly property alias component: duel

    DecideOffense {
        id: duel
        m_Title: sheet
        m_Player: player
        m_Observer: observer
        m_MyChoose: choose
        m_MyResult: mine
        m_MyPiece: mine.piece
        m_RivalPiece: rival.piece
        m_ObserverPiece: [first.piece, second.piece]
        m_Button: [soldier.button, chariot.button, general.button]
        m_ForceSprite: [
            "piece/black_soldier", "piece/black_chariot", "piece/black_general",
            "piece/red_soldier", "piece/red_chariot", "piece/red_general"
        ]
        m_Result: result
    }
    Panel {
        id: sheet
        pos: "0,-14"; width: 992; height: 504
        dark: true

        Ribbon { pin: Node.Top; pos: "0,16"; textKey: "DuelTitle" }
        Picture { pos: "0,56"; width: 130; height: 130; sprite: "duel/versus" }
        Picture { pos: "0,-50"; width: 700; height: 16; sprite: "ui/divider" }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
            spacing: 2 * Theme.gap

            Picture { width: 158; height: 150; sprite: "duel/cycle" }
            Label { height: 150; align: Node.Left; textKey: "DuelRule"; color: Theme.well; fontSize: 24 }
        }
    }
    Node {
        id: player
        pos: "0,36"

        Node {
            id: choose
            pos: "-262,0"

            OutlinedLabel { pos: "0,96"; width: 340; height: 40; textKey: "DuelChoose"; color: Theme.lightGold }
            PictureButton { id: soldier; objectName: "Soldier"; pos: "-124,8"; width: 116; height: 116; textKey: "DuelSoldier" }
            PictureButton { id: chariot; objectName: "Chariot"; pos: "0,8"; width: 116; height: 116; textKey: "DuelChariot" }
            PictureButton { id: general; objectName: "General"; pos: "124,8"; width: 116; height: 116; textKey: "DuelGeneral" }
        }
        DuelSlot { id: mine; pos: "-262,0"; textKey: "DuelYou" }
        DuelSlot { id: rival; pos: "262,0"; textKey: "DuelRival" }
    }
    Node {
        id: observer
        pos: "0,36"

        DuelSlot { id: first; pos: "-262,0"; textKey: "DuelPlayer1" }
        DuelSlot { id: second; pos: "262,0"; textKey: "DuelPlayer2" }
    }
    CaptionedPicture { id: result; pos: "0,-10"; captionWidth: 460; captionHeight: 70; fontSize: 44 }
}
