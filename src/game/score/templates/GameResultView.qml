import QtQuick
import DarkChess

Node {
    readonly property alias component: result

    component Heading: TitleLabel { pin: Node.BottomLeft; height: 44; fontSize: 24 }
    component DrawScroll: CaptionedPicture {
        pos: "0,-10"
        active: false
        sprite: "banner/gold"
        captionWidth: 460; captionHeight: 70; captionColor: Theme.ink
        fontSize: 52
        label.outlineWidth: 0
    }

    GameResult {
        id: result
        m_Result: figure
        m_DrawGame: drawOnline
        m_DrawGame2: drawOffline
        m_ScoreBoard: board
        m_UserIcon: [upper.icon, lower.icon]
        m_UserName: [upper.name, lower.name]
        m_WinParticle: [upper.particles, lower.particles]
        goScoreText: OutlinedLabel { pin: Node.BottomLeft; outlineWidth: 0; fontSize: 40; minFontSize: 14 }
        m_Light: light
        m_Crown: crown
        m_Color: badge.component
        m_Win: stamp
        m_FGParticle: confetti
        m_Next: next.button
        m_Exit: exit.button
        m_AutoNextGame: countdown
        m_DoubleScore: doubleScore.button
        m_ItemPanel: items
        m_ItemRule: rules.button
        m_Reward: [quiet.button, stake.button, wipe.button, counter.button]
        m_ItemRemain: [quiet.remain, stake.remain, wipe.remain, counter.remain]
        m_ItemExpireBG: [quiet.expireBG, stake.expireBG, wipe.expireBG, counter.expireBG]
        m_ItemExpire: [quiet.expire, stake.expire, wipe.expire, counter.expire]
    }
    ResultFigure { id: figure; pin: Node.Fill; active: false }
    DrawScroll { id: drawOnline; textKey: "ResultDrawOnline" }
    DrawScroll { id: drawOffline; textKey: "ResultDrawOffline" }

    PopupMask { active: board.active; color: "#e01a0a04" }
    Panel {
        id: board
        pos: "0,62"; width: 1120; height: 560
        active: false

        Ribbon { pin: Node.Top; pos: "0,32"; textKey: "ResultTitle" }
        Heading { pos: "356,442"; width: 126; textKey: "ResultPool" }
        Heading { pos: "494,442"; width: 125; textKey: "ResultRules" }
        Heading { pos: "630,442"; width: 125; textKey: "ResultLife" }
        Heading { pos: "767,442"; width: 175; textKey: "ResultTotal" }
        Heading { pos: "953,442"; width: 119; textKey: "ResultFee" }
        Plate { pin: Node.BottomLeft; pos: "44,245"; width: 1032; height: 193 }
        Plate { pin: Node.BottomLeft; pos: "44,50"; width: 1032; height: 183 }
        Well { dark: true; pin: Node.BottomLeft; pos: "761,257"; width: 187; height: 170 }
        Well { dark: true; pin: Node.BottomLeft; pos: "761,62"; width: 187; height: 160 }

        Node { pos: "0,70"; Picture { id: light; width: 190; height: 190; sprite: "ui/rays" } }
        ScoreRow { id: upper; pos: "133,341" }
        ScoreRow { id: lower; pos: "133,143" }
        Node { pos: "0,142"; Picture { id: crown; width: 72; height: 60; sprite: "score/crown" } }

        PieceColorView { id: badge; pin: Node.BottomLeft; pivot: "0.5,0.5"; pos: "168,484" }
        CaptionedPicture {
            id: stamp
            pin: Node.BottomLeft; width: 104; height: 104
            sprite: "score/stamp"; textKey: "ResultWin"
            captionWidth: 68; captionHeight: 44; fontSize: 36
        }
        TextButton {
            id: doubleScore
            objectName: "DoubleScore"
            pin: Node.BottomLeft; pos: "772,262"; width: 165; height: 54
            tone: "jade"; icon: "icon/advert"; textKey: "ResultDouble"
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: board.bottom; topMargin: 2 }
        visible: board.active
        spacing: Theme.gap

        Plate {
            id: items
            width: 636; height: 148

            ItemTile { id: quiet; item: "DoNotDisturb"; pos: "-242,8" }
            ItemTile { id: stake; item: "DoublePoints"; pos: "-108,8" }
            ItemTile { id: wipe; item: "Annihilation"; pos: "26,8" }
            ItemTile { id: counter; item: "Counterattack"; pos: "160,8" }
            IconButton { id: rules; objectName: "ItemRule"; pos: "266,0"; size: 64; icon: "icon/help" }
        }
        TextButton { id: exit; objectName: "Leave"; y: 36; width: 180; tone: "wood"; icon: "icon/exit"; textKey: "ResultExit" }
        TextButton {
            id: next
            objectName: "NextGame"
            y: 36; width: 272
            icon: "icon/play"; textKey: "ResultNext"

            OutlinedLabel { id: countdown; pin: Node.Bottom; pos: "0,-34"; width: 120; height: 34; color: Theme.lightGold }
        }
    }
    ConfettiParticles { id: confetti; active: false; count: 20 }
}
