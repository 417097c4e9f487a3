import QtQuick
import DarkChess

ButtonBase {
    id: root

    // The player's own row, below the list.
    property bool own: false
    property alias cell: cell

    height: 84
    face: row

    RankCell {
        id: cell
        m_RankImage: medal; m_RankText: rank; m_Top3: ["medal/rank_1", "medal/rank_2", "medal/rank_3"]
        m_Icon: avatar.icon; m_Nickname: name; m_Level: badge.level
        m_ValueBG: pill; m_Value: value
        m_Button: root.own ? null : root.button
    }
    ListRow {
        id: row
        pin: Node.Fill
        selected: root.own

        Picture { id: medal; pin: Node.Left; pos: "28,0"; width: 61; height: 68 }
        TitleLabel { id: rank; pin: Node.Left; pos: "12,0"; width: 94; height: 56; color: Theme.softInk; fontSize: Theme.fontLarge }
        UserIconView { id: avatar; pin: Node.Left; pos: "116,0"; width: 72 }
        UserLevelView { id: badge; pin: Node.Left; pos: "196,0"; width: 56 }
        BodyLabel {
            id: name
            x: badge.active ? 264 : 204; width: pill.x - x - Theme.gap; height: parent.height
            align: Node.Left; bold: true; fontSize: 28
        }
        Picture {
            id: pill
            pin: Node.Right; pos: "-18,0"; width: 250; height: 48
            solid: true; radius: 24; color: Theme.well

            BodyLabel { id: value; pos: "0,1"; width: 222; height: 44; bold: true }
        }
    }
}
