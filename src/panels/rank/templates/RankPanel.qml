import QtQuick
import DarkChess

PanelFrame {
    RankPanel { m_RankTypeTable: types; m_RankTable: rows; m_Me: me.cell; m_NoData: noData }
    Panel {
        anchors { fill: parent; margins: Theme.gap }

        Well {
            id: tabs
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.padding }
            width: 320

            RecycledList {
                anchors { fill: parent; margins: 10 }
                spacing: 2

                RankTypeTable { id: types; goCell: RankTab {} }
            }
        }
        Well {
            id: list
            anchors { left: tabs.right; right: parent.right; top: tabs.top; bottom: me.top }
            anchors { leftMargin: Theme.gap; rightMargin: Theme.padding; bottomMargin: 10 }

            RecycledList {
                anchors { fill: parent; margins: 10 }

                RankTable { id: rows; goCell: RankRow {} }
            }
            EmptyListNote { id: noData; textKey: "UMOCommon:RankNoData" }
        }
        RankRow {
            id: me
            anchors { left: list.left; right: list.right; bottom: tabs.bottom; leftMargin: 10; rightMargin: 26 }
            own: true
        }
    }
}
