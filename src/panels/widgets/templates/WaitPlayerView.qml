import QtQuick
import DarkChess

// A seat's card: an empty chair until a player sits on it.
Plate {
    id: root

    property alias player: player

    width: 280
    height: 300

    WaitPlayer {
        id: player
        m_Panel: seated
        m_Nickname: nickname
        m_Point: points.label
        m_Master: crown
        m_Icon: avatar.icon
        m_Level: badge.level
    }
    Picture { active: !seated.active; pin: Node.Center; sprite: "table/seat_empty" }
    Node {
        id: seated
        pin: Node.Fill
        active: false

        UserIconView { id: avatar; pos: "0,50"; width: 148 }
        UserLevelView { id: badge; pos: "68,0"; width: 68 }
        Picture { id: crown; pos: "-62,112"; angle: 30; sprite: "icon/crown" }
        OutlinedLabel { id: nickname; pos: "0,-56"; width: root.width - 36; height: 42; fontSize: Theme.fontLarge; minFontSize: 14 }
        UserPointView { id: points; pos: "0,-106" }
    }
}
