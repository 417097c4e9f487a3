import QtQuick
import DarkChess

// A row of statistics, for a list on parchment.
Node {
    id: root

    height: 56

    RecordCell { m_BG: stripe; m_RecName: name; m_RecValue: value }
    Picture { id: stripe; pin: Node.Fill; solid: true; radius: 10; color: Qt.alpha(Theme.cream, 0.65) }
    BodyLabel { id: name; pin: Node.Left; pos: "20,0"; width: root.width * 0.58 - 24; height: 44; align: Node.Left }
    TitleLabel { id: value; pin: Node.Right; pos: "-20,0"; width: root.width * 0.42 - 24; height: 44; align: Node.Right; fontSize: Theme.fontBody }
}
