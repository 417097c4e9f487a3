import QtQuick
import DarkChess

// The players face each other above the board with the clock between them, and the buttons lie below it. Seat 0 is
// on the left. On a larger canvas the parts move a little apart and stay around the board.
SceneRoot {
    id: scene

    readonly property real spareX: Math.min(stage.width - 1334, 240) / 2
    readonly property real spareY: Math.min(stage.height - 750, 160) / 2

    AppGameManager {
        m_BoardRT: board.pieces
        m_LayerItem: board.marks
        m_LastPiece: board.lastPieces
        m_Shuffle: board.shuffle
        m_PrisonRT: [prison0.cells, prison1.cells]
        goBoardState: BoardStateView {}
        goPieceImage: PieceImageView {}

        m_Nickname: [seat0.nickname, seat1.nickname]
        m_UserIcon: [seat0.icon, seat1.icon]
        m_UserPoint: [seat0.point, seat1.point]
        m_UserLevel: [seat0.level, seat1.level]
        m_Life: [seat0.life, seat1.life]
        m_Master: [seat0.master, seat1.master]
        m_PlayOrder: [seat0.playOrder, seat1.playOrder]
        m_Color: [seat0.pieceColor, seat1.pieceColor]
        m_ThinkingTime: [seat0.thinkingTime, seat1.thinkingTime]
        m_NoPlay: [seat0.noPlay, seat1.noPlay]
        m_ChatMessage: [bubble0.component, bubble1.component]

        m_Countdown: countdown
        m_ArrowRT: arrow
        m_ToContinuousMoveLimit: quietMoves.counter
        m_ToSameTargetLimit: chasingMoves.counter
        m_WaitOther: waitOther

        m_GameMode: bar.mode
        m_Bet: bar.bet
        m_PlayTime: bar.playTime
        m_SettingsBtn: bar.settings
        m_ChatBtn: bar.chat
        m_ChatList: bar.chatList
        m_QuitEatBtn: bar.quitEat
        m_RequestDrawGameBtn: bar.requestDraw
        m_RequestLoseBtn: bar.requestLose
        m_AutoBtn: bar.autoButton
        m_AutoIcon: bar.autoIcon
        m_AutoText: bar.autoText
        m_AutoSprite: ["icon/auto_off", "icon/auto_on", "icon/observer"]

        m_SpecialRule1: specialRule1
        m_SpecialRule2: specialRule2
        m_Restart: restart
        m_DecideOffense: duel.component
        m_DrawGame1: drawPrompt.component
        m_DrawGame2: drawNotice.component
        m_Surrender: surrender.component
        m_GameResult: result.component
    }

    Node {
        id: stage
        objectName: "Content"
        pin: Node.Fill

        SceneBackground { objectName: "BG"; dim: 0.5 }

        PrisonTray { id: prison0; side: -1; pos: Qt.point(-574 - scene.spareX / 3, -6) }
        PrisonTray { id: prison1; side: 1; pos: Qt.point(574 + scene.spareX / 3, -6) }
        TableBoard { id: board; pos: "0,-10" }
        OutlinedLabel {
            id: waitOther
            pos: "0,-10"
            width: 500; height: 64
            fontSize: Theme.fontLarge
            textKey: "GameWaitOther"

            Plate { pin: Node.Center; z: -1; width: 560; height: 84 }
        }
        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 256
            spacing: Theme.gap

            MovesLeftTag { id: quietMoves; textKey: "GameToContinuousMoveLimit" }
            MovesLeftTag { id: chasingMoves; textKey: "GameToSameTargetLimit" }
        }
        TableBar { id: bar; pos: Qt.point(0, -322 - scene.spareY); width: 1294 + scene.spareX * 2 / 3 }

        Node {
            pos: Qt.point(0, 308 + scene.spareY)

            PlayerPanel { id: seat0; side: -1; pos: Qt.point(-390 - scene.spareX / 3, 0); lit: arrow.active && arrow.scaleX > 0 }
            PlayerPanel { id: seat1; side: 1; pos: Qt.point(390 + scene.spareX / 3, 0); lit: arrow.active && arrow.scaleX < 0 }
            Picture {
                pin: Node.Center
                sprite: "table/clock"

                OutlinedLabel { id: countdown; pos: "0,2"; width: 64; height: 60; fontSize: 40; text: "--" }
            }
            Node {
                id: arrow
                pos: "-82,0"
                active: false

                Picture { pin: Node.Center; sprite: "table/arrow"; scaleX: -1 }
            }
            ChatBubble { id: bubble0; side: -1; pos: Qt.point(-626 - scene.spareX / 3, -84) }
            ChatBubble { id: bubble1; side: 1; pos: Qt.point(626 + scene.spareX / 3, -84) }
        }

        TableBanner { id: specialRule1; pictureKey: "Game:SpecialRule1"; captionColor: Theme.ink; active: false }
        TableBanner { id: specialRule2; pictureKey: "Game:SpecialRule2"; active: false }
        Node {
            pin: Node.Fill
            active: false

            Restart { id: restart; m_ImageRT: restartBanner }
            TableBanner { id: restartBanner; pictureKey: "Game:Restart" }
        }
        DecideOffenseView { id: duel; pin: Node.Fill; active: false }
        DrawGame2View { id: drawNotice; pin: Node.Fill; active: false }
        DrawGame1View { id: drawPrompt; pin: Node.Fill; active: false }
        SurrenderView { id: surrender; pin: Node.Fill; active: false }
        GameResultView { id: result; pin: Node.Fill; active: false }
    }
}
