import QtQuick
import DarkChess

// A picture with a caption: that of its `pictureKey`, or else `textKey`.
Picture {
    id: root

    property alias label: label
    property alias textKey: label.textKey
    property alias fontSize: label.fontSize
    property alias captionColor: label.color
    property alias captionPos: label.pos
    property real captionWidth: width * 0.85
    property real captionHeight: height

    OutlinedLabel { id: label; pin: Node.Center; width: root.captionWidth; height: root.captionHeight }
    Binding {
        target: label
        property: "text"
        value: root.caption
        when: root.pictureKey !== ""
        restoreMode: Binding.RestoreNone
    }
}
