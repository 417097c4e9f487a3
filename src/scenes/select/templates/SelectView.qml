import QtQuick
import DarkChess

// The platform's part of the hub. The game adds its offline buttons through a component of its own.
Node {
    property alias content: content

    objectName: "AppSelectContent"
    pin: Node.Fill

    SelectContent {
        id: content
        m_Menu: menu.button
        m_InfoBtn: header.infoButton
        m_Nickname: header.nickname
        m_NicknameBtn: header.nicknameButton
        m_Icon: header.icon
        m_Level: header.level
        m_Point: header.point
        m_StageLightL1: stage.lightL1
        m_StageLightL2: stage.lightL2
        m_StageLightR1: stage.lightR1
        m_StageLightR2: stage.lightR2
        m_LayerStageParent: stageHome
        m_LayerStage: stage
        m_LayerRole: stage.roleLayer
        m_RoleBtn: stage.roleButton
        m_ChangeBtn: stage.changeButton
        m_SayText: stage.sayText
        m_LayerButton: buttons
        m_Marquee: ticker.marquee
        m_LayerServer: servers
        m_ServerBtn: servers.cards
        m_HideServerBtn: servers.hideButton

        goOnlineServer: HubCard {
            objectName: "Online"
            sprite: "menu/online"
            titleKey: "Select:Online"; hintKey: "Select:OnlineHint"
        }
        goExchange: HubCard {
            objectName: "Exchange"
            isFirst: false
            sprite: "menu/exchange"
            titleKey: "Select:Exchange"; hintKey: "Select:ExchangeHint"
        }
        goFreePointSmall: HubTile { objectName: "FreePoints"; pos: "200,1"; sprite: "icon/gift"; titleKey: "Select:FreePoints" }
        goOnlineRankSmall: HubTile { objectName: "Rank"; pos: "200,-223"; sprite: "menu/ranking"; titleKey: "Select:Ranking" }
        goSingleRank: HubTile { objectName: "Rank"; sprite: "menu/ranking"; titleKey: "Select:Ranking" }
    }

    Node {
        id: stageHome
        anchorMin: "0.17,0.5"; anchorMax: "0.17,0.5"
        pos: "0,-272"

        RoleStage { id: stage }
    }
    Node { id: buttons; pin: Node.Center }
    ServerList { id: servers }
    HubAnchor { MarqueeView { id: ticker; pos: "-106,164"; width: 824; textKey: "Select:Welcome" } }
    PlayerHeader { id: header; pin: Node.TopLeft; pos: "24,-14" }
    IconButton { id: menu; objectName: "Menu"; pin: Node.TopRight; pos: "-24,-26"; icon: "icon/gear" }
}
