import QtQuick
import DarkChess

// What the single-line and the multi-line field share.
InputField {
    id: field

    property alias placeholder: placeholder
    property alias placeholderKey: placeholder.textKey
    property int fontSize: Theme.fontBody
    // Room at the right for a button that lies on the field.
    property real rightRoom: 0
    readonly property int inputHints: contentType === InputField.Digits ? Qt.ImhDigitsOnly : Qt.ImhNone

    width: 420

    Picture { pin: Node.Fill; sprite: field.editing ? "ui/input_focus" : "ui/input"; borders: [16] }
    BodyLabel {
        id: placeholder
        anchors { fill: parent; margins: 12; leftMargin: 18; rightMargin: 18 + field.rightRoom }
        color: Theme.softInk
        opacity: 0.7
        fontSize: field.fontSize
        active: field.editor.length === 0 && !field.editor.inputMethodComposing
    }
}
