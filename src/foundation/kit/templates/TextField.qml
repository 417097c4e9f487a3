import QtQuick
import DarkChess

// A single-line input field.
InputBase {
    id: field

    // TextInput.AlignHCenter suits a code or a number.
    property alias horizontalAlignment: line.horizontalAlignment

    height: 60
    editor: line
    placeholder.align: horizontalAlignment === TextInput.AlignHCenter ? Node.Center : Node.Left

    TextInput {
        id: line
        anchors { fill: parent; leftMargin: 18; rightMargin: 18 + field.rightRoom }
        clip: true
        verticalAlignment: TextInput.AlignVCenter
        font { family: field.fontFamily; pixelSize: field.fontSize; hintingPreference: Font.PreferNoHinting }
        color: Theme.ink
        selectionColor: Theme.gold
        selectedTextColor: Theme.ink
        selectByMouse: true
        activeFocusOnTab: true
        inputMethodHints: field.inputHints
        echoMode: field.contentType === InputField.Password ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
    }
}
