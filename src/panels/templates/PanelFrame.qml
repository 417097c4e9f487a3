import QtQuick
import DarkChess

// The root of a slide-in panel, with its BasePanel. What is written inside it fills the screen below the title bar;
// components written inside it stay on the root.
Node {
    default property alias content: page.data
    property alias background: background

    pin: Node.Fill
    catchesPointer: true

    BasePanel { m_Title: bar.title; m_Back: bar.back; m_MaskRT: background }
    SceneBackground {
        id: background
        dim: 0.55

        Node { id: page; anchors.fill: parent; anchors.topMargin: bar.height - 10 }
    }
    TitleBar { id: bar }
}
