import QtQuick
import DarkChess

// A dropdown with no face: it marks the place from which its list opens when code calls Show.
Dropdown {
    id: dropdown

    // The list is never narrower than the dropdown.
    property real listWidth: 280
    // Whether the list highlights the current value.
    property bool marksValue: true

    listTemplate: Node {
        pin: Node.Fill
        z: 1000
        catchesPointer: true

        DropdownList {
            m_Panel: panel
            m_Scroll: scroll
            goItem: DropdownItem {
                id: item
                width: parent.width
                height: 54
                catchesPointer: true

                HoverHandler { id: hover }
                ListRow { pin: Node.Fill; selected: true; active: item.chosen && dropdown.marksValue }
                Picture { pin: Node.Fill; solid: true; color: Theme.darkGold; opacity: 0.16; active: hover.hovered }
                BodyLabel {
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    align: Node.Left
                    text: item.text
                }
            }
        }
        Node {
            id: panel
            implicitWidth: dropdown.listWidth
            height: scroll.height + 24
            catchesPointer: true

            Card { pin: Node.Fill }
            ScrollView {
                id: scroll
                x: 12
                y: 12
                width: parent.width - 24
                gutter: contentLength > height ? 16 : 0

                ScrollThumb { view: scroll }
            }
        }
    }
}
