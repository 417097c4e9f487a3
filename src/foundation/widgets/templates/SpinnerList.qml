import QtQuick
import DarkChess

// A pick list in the middle of the screen. It shows each item's "text".
Node {
    pin: Node.Fill

    Spinner {
        m_Block: block
        m_Table: list
        goCell: ButtonBase {
            id: cell
            height: 60
            face: row

            SpinnerCell { id: choice; m_Cell: cell.button }
            ListRow {
                id: row
                pin: Node.Fill
                BodyLabel { pin: Node.Center; width: row.width - 2 * Theme.gap; text: choice.item.text ?? "" }
            }
        }
    }
    Node { BlockTouchPanel { id: block } }
    Card {
        pin: Node.Center
        width: 420
        height: 440
        catchesPointer: true

        RecycledList { id: list; anchors { fill: parent; margins: Theme.gap } }
    }
}
