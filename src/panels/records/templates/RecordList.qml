import QtQuick
import DarkChess

Well {
    property alias table: table

    RecycledList {
        anchors { fill: parent; margins: 10 }
        spacing: 0

        RecordTable { id: table; goCell: RecordCellView {} }
    }
}
