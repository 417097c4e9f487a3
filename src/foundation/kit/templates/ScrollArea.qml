import QtQuick
import DarkChess

// Scrolls what is written inside it, which is placed from the top left with x and y, anchors or a Column.
ScrollView {
    id: area

    default property alias items: inner.data

    gutter: 16
    contentLength: horizontal ? inner.childrenRect.x + inner.childrenRect.width
                              : inner.childrenRect.y + inner.childrenRect.height

    Node {
        id: inner
        parent: area.content
        width: area.width - (area.horizontal ? 0 : area.gutter)
        height: area.height - (area.horizontal ? area.gutter : 0)
    }
    ScrollThumb { view: area }
}
