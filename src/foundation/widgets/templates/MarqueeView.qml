import QtQuick
import DarkChess

// A news ticker on a dark plate.
ButtonBase {
    id: root

    property alias marquee: marquee
    // What it says until the first row rolls in.
    property alias textKey: line.textKey

    width: 720
    height: 52

    YMarquee { id: marquee; m_MaskRT: window; m_Text: line; m_Button: root.button }
    Plate { pin: Node.Fill }
    Picture { pin: Node.Left; pos: "14,0"; width: 32; height: 32; sprite: "icon/bell" }
    Node {
        id: window
        anchors { fill: parent; margins: 5; leftMargin: 56; rightMargin: 18 }
        clip: true

        OutlinedLabel { id: line; align: Node.Left; fontSize: 24 }
    }
}
