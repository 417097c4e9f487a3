import QtQuick
import DarkChess

PanelFrame {
    component Layer: Node { anchors { fill: parent; margins: Theme.padding } active: false }

    MemberPanel {
        m_TagBtn: [tab1.button, tab2.button, tab3.button, tab4.button]
        m_Tag: [tab1.current, tab2.current, tab3.current, tab4.current]
        m_Layer: [profile, records, roles, account]
        m_TypeBG: tab4.resting
        m_Nickname: nickname; m_NicknameBtn: nameRow.button
        m_Icon: avatar.icon; m_Level: badge.level; m_Point: points.point; m_PointChart: history.chart
        m_RecordTable: recordList.table; m_RoleTable: roleTable; m_AccountTab: accountView.tab
        m_LayerRoleItem: roleRow; m_RoleName: roleName.label; m_ChangeRoleBtn: changeRole.button
        m_LayerStageParent: stage
    }
    Node {
        pos: "0,39"

        Node { id: stage; pos: "-430,-272" }
        Node {
            id: roleRow

            pos: "-430,190"
            active: false

            Ribbon { id: roleName; pos: "0,40"; maxWidth: 420 }
            TextButton {
                id: changeRole

                objectName: "ChangeRole"
                pos: "0,-40"
                width: 260; height: 60
                tone: "gold"; icon: "icon/refresh"; textKey: "UMOCommon:MemberChangeRole"
            }
        }
        Panel {
            pos: "235,-75"
            width: 830
            height: 580

            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -6 }
                z: -1
                spacing: 6

                MemberTab { id: tab1; objectName: "Tab0"; resting.textKey: "UMOMember:Type1" }
                MemberTab { id: tab2; objectName: "Tab1"; resting.textKey: "UMOMember:Type2" }
                MemberTab { id: tab3; objectName: "Tab2"; resting.textKey: "UMOMember:Type3" }
                MemberTab { id: tab4; objectName: "Tab3"; resting.pictureKey: "UMOMember:TypeBG1" }
            }
            Layer {
                id: profile

                UserIconView { id: avatar; objectName: "ProfileIcon"; x: 8; width: 140 }
                ButtonBase {
                    id: nameRow

                    objectName: "ProfileName"
                    x: 172; y: 6
                    width: 410; height: 64
                    face: nameCard

                    ListRow {
                        id: nameCard

                        pin: Node.Fill

                        TitleLabel { id: nickname; pin: Node.Left; pos: "20,1"; width: 326; height: 48; align: Node.Left }
                        Picture { pin: Node.Right; pos: "-14,0"; width: 40; height: 40; sprite: "icon/edit" }
                    }
                }
                UserPointView { id: points; x: 172; y: 80; width: 280; height: 54 }
                UserLevelView { id: badge; pin: Node.TopRight; pos: "-12,-8"; width: 124 }
                Picture { x: 8; y: 152; width: 36; height: 36; sprite: "icon/chart" }
                TitleLabel { x: 54; y: 150; width: 600; height: 40; align: Node.Left; fontSize: Theme.fontBody; textKey: "UMOCommon:MemberHistory" }
                PointChartView { id: history; anchors { fill: parent; topMargin: 196 } }
            }
            Layer {
                id: records

                RecordList { id: recordList; pin: Node.Fill }
            }
            Layer {
                id: roles

                Well {
                    pin: Node.Fill

                    RecycledList {
                        anchors { fill: parent; margins: 6 }
                        lanes: 4
                        spacing: 0

                        RoleTable { id: roleTable; goCell: RoleCellView {} }
                    }
                }
            }
            Layer { id: account; AccountTabView { id: accountView; pin: Node.Fill } }
        }
    }
}
