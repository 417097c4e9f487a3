import QtQuick
import DarkChess

PanelFrame {
    NewsPanel { m_NewsTable: table; m_NoData: noData; m_Title: title; m_Time: time; m_WebView: web }
    Panel {
        anchors { fill: parent; margins: Theme.gap }

        Well {
            id: headlines
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.padding }
            width: 390

            RecycledList {
                anchors { fill: parent; margins: 10 }

                NewsTable { id: table; goCell: NewsRow {} }
            }
        }
        Node {
            anchors { left: headlines.right; right: parent.right; top: headlines.top; bottom: headlines.bottom }
            anchors { leftMargin: Theme.margin; rightMargin: Theme.padding }

            TitleLabel { id: title; x: 6; width: parent.width - 226; height: 60; align: Node.Left; fontSize: Theme.fontLarge; wrap: true }
            BodyLabel {
                id: time
                x: parent.width - 210; width: 200; height: 60
                align: Node.Right; color: Theme.softInk; fontSize: Theme.fontSmall
            }
            Well {
                anchors { fill: parent; topMargin: 66 }

                Node { anchors { fill: parent; margins: Theme.gapSmall } YWebView { id: web } }
                EmptyListNote { id: noData; textKey: "UMOCommon:NewsNoData" }
            }
        }
    }
}
