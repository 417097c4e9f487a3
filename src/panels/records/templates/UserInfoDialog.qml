import QtQuick
import DarkChess

DialogFrame {
    id: frame

    panelWidth: 980
    panelHeight: 620
    titleKey: "UMOCommon:UserInfoTitle"
    buttons: TextButton { id: ok; objectName: "OK"; textKey: "UMOCommon:OK" }

    AlertDialog { m_Mask: frame.mask; m_BG: frame.panel; m_OK: ok.button }
    UserInfoDialog { m_Nickname: name; m_Icon: avatar.icon; m_Level: badge.level; m_Table: records.table }
    Node {
        id: player
        width: 290; height: parent.height

        Picture { pos: "0,70"; width: 290; height: 290; sprite: "ui/glow" }
        UserIconView { id: avatar; pos: "0,70"; width: 200 }
        UserLevelView { id: badge; pos: "0,-40"; width: 100 }
        Plate {
            pos: "0,-130"; width: 280; height: 60

            Label { id: name; pos: "0,1"; width: 250; height: 52; bold: true; color: Theme.lightGold; fontSize: Theme.fontLarge }
        }
    }
    RecordList { id: records; anchors { fill: parent; leftMargin: player.width + Theme.gap; topMargin: Theme.gapSmall } }
}
