import QtQuick
import DarkChess

// Hangs below a player's panel, with its tail pointing up at the avatar.
Node {
    id: root

    // -1 on the left, 1 on the right.
    required property int side
    readonly property alias component: chatMessage

    // As wide as its words, growing from the outer end.
    pivot: Qt.point(side < 0 ? 0 : 1, 0.5)
    width: Math.min(Math.max(measure.width + 64, 170), 520); height: 88
    active: false

    ChatMessage { id: chatMessage; m_Text: words }
    Picture { pin: Node.Fill; sprite: "ui/bubble"; borders: [56, 26, 26, 44]; scaleX: -root.side; scaleY: -1 }
    BodyLabel { id: words; pos: "0,-9"; width: root.width - 48; height: 56; wrap: true }
    BodyLabel { id: measure; text: words.text; active: false }
}
