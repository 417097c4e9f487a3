import QtQuick
import DarkChess

// A multi-line input field, which scrolls to keep the cursor in view.
InputBase {
    id: field

    height: 180
    editor: lines
    placeholder.align: Node.TopLeft
    placeholder.wrap: true

    ScrollArea {
        id: area
        anchors { fill: parent; margins: 10; leftMargin: 18; rightMargin: 8 }

        TextEdit {
            id: lines
            width: parent.width
            height: Math.max(implicitHeight, area.height)
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font { family: field.fontFamily; pixelSize: field.fontSize; hintingPreference: Font.PreferNoHinting }
            color: Theme.ink
            selectionColor: Theme.gold
            selectedTextColor: Theme.ink
            selectByMouse: true
            activeFocusOnTab: true
            inputMethodHints: field.inputHints
            onCursorRectangleChanged: area.reveal(cursorRectangle.y, cursorRectangle.height)
        }
    }
}
