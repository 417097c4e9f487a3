import QtQuick
import DarkChess

Well {
    property alias chart: chart

    component Mark: BodyLabel { x: -width - 12; width: 92; height: 30; align: Node.Right; fontSize: 22; minFontSize: 12; color: Theme.softInk }

    PointChart { id: chart; m_Border: border; m_Grid: grid; m_Chart: line; m_Max: max; m_Avg: avg; m_Min: min }
    Node {
        anchors { fill: parent; margins: 28; leftMargin: 116 }

        Picture { pin: Node.Fill; solid: true; color: Qt.alpha(Theme.cream, 0.75) }
        LineRenderer { id: grid; pin: Node.Fill; thickness: 1; color: Qt.alpha(Theme.darkGold, 0.22) }
        LineRenderer { id: border; pin: Node.Fill; color: Theme.darkGold }
        LineRenderer { id: line; pin: Node.Fill; thickness: 4; color: Theme.red; underlay: Qt.alpha(Theme.red, 0.35) }
        Mark { id: max; y: -height / 2 }
        Mark { id: avg; y: (parent.height - height) / 2 }
        Mark { id: min; y: parent.height - height / 2 }
    }
}
