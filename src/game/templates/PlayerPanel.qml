import QtQuick
import DarkChess

// One seat's plate: the avatar at the outer end, the colour and the play order beside the clock.
Node {
    id: root

    // -1 on the left, 1 on the right.
    required property int side
    // It is this seat's turn.
    property bool lit: false

    readonly property alias nickname: nickname
    readonly property alias master: master
    readonly property alias playOrder: playOrder
    readonly property alias life: life
    readonly property UserIcon icon: avatar.icon
    readonly property UserLevel level: levelBadge.level
    readonly property UserPoint point: purse.point
    readonly property PieceColor pieceColor: badge.component
    readonly property Label thinkingTime: thinking.label
    readonly property Label noPlay: warnings.label

    width: 520; height: 108

    Picture {
        pos: "0,-2"
        width: root.width + 14; height: root.height + 18
        sprite: "ui/button_gold"; borders: [26, 22, 26, 26]
        active: root.lit
    }
    Plate { pin: Node.Fill }

    Node {
        pos: Qt.point(204 * root.side, 0)

        UserIconView { id: avatar; pin: Node.Center; width: 92 }
        UserLevelView { id: levelBadge; pos: Qt.point(-34 * root.side, -30); width: 38 }
        Picture {
            id: master
            pos: Qt.point(32 * root.side, 38); angle: -28 * root.side
            width: 40; height: 40
            sprite: "icon/crown"; active: false
        }
    }
    OutlinedLabel {
        id: nickname
        pos: Qt.point(54 * root.side, 23)
        width: 180; height: 40
        align: root.side < 0 ? Node.Left : Node.Right
        minFontSize: 14; outlineWidth: 0
    }
    UserPointView { id: purse; pos: Qt.point(-116 * root.side, 22); width: 150; height: 40 }
    Picture {
        pos: Qt.point(36 * root.side, -23)
        width: 220; height: 28
        sprite: "table/life_track"; borders: [14, 0]

        Life { id: life; m_Life: lifeFill; m_LifeSprite: ["table/life", "table/life_dying"] }
        Picture {
            id: lifeFill
            pin: Node.Center
            width: 210; height: 18
            fit: Picture.Stretch
            fillOrigin: root.side < 0 ? Node.Left : Node.Right
        }
    }
    Row {
        anchors { centerIn: parent; horizontalCenterOffset: -136 * root.side; verticalCenterOffset: 23 }

        IconCounter { id: thinking; width: 56; icon: "icon/hourglass" }
        IconCounter { id: warnings; width: 52; icon: "icon/warning" }
    }
    PieceColorView { id: badge; pos: Qt.point(-224 * root.side, 20); width: 50; height: 50; active: false }
    Picture { id: playOrder; pos: Qt.point(-224 * root.side, -26); width: 33; height: 38; active: false }
}
