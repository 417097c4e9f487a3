import QtQuick
import DarkChess

SceneRoot {
    AppLobbyManager { m_Content: lobby }

    Node {
        objectName: "Content"
        pin: Node.Fill

        SceneBackground { objectName: "BG"; dim: 0.45 }
    }
    Node {
        objectName: "AppLobbyContent"
        pin: Node.Fill

        LobbyContent {
            id: lobby
            m_Back: bar.back
            m_Title: bar.title
            m_Nickname: nickname
            m_Icon: avatar.icon
            m_Level: badge.level
            m_Point: points.point
            m_Open: open.button
            m_Fast: fast.button
        }
        AppLobbyContent { m_Table: tables; m_Content: lobby }

        RecycledList {
            anchors { fill: parent; topMargin: bar.height + 2; bottomMargin: footer.height - 6; leftMargin: Theme.margin; rightMargin: Theme.gapSmall }
            lanes: 2
            spacing: 10

            SessionTable { id: tables; goCell: SessionCellView {} }
        }
        TitleBar {
            id: bar

            OutlinedLabel { id: nickname; pin: Node.Right; pos: "-410,6"; width: 300; height: 48; align: Node.Right; minFontSize: 14 }
            UserIconView { id: avatar; pin: Node.Right; pos: "-330,6"; width: 68 }
            UserLevelView { id: badge; pin: Node.Right; pos: "-262,6"; width: 60 }
            UserPointView { id: points; pin: Node.Right; pos: "-24,6"; width: 230 }
        }
        Node {
            id: footer
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 100

            Picture { pin: Node.Fill; sprite: "ui/title_bar"; borders: [8, 8, 8, 24]; scaleY: -1 }
            TextButton { id: open; objectName: "Open"; pos: "-190,-9"; width: 340; tone: "wood"; icon: "icon/table"; textKey: "Lobby:Open" }
            TextButton { id: fast; objectName: "Fast"; pos: "190,-9"; width: 340; tone: "jade"; icon: "icon/quick"; textKey: "Lobby:Fast" }
        }
    }
}
