import QtQuick
import DarkChess

// A tab of the member centre. While it is the current one, `current` covers `resting`.
ButtonBase {
    property alias resting: resting
    property alias current: current

    component Look: CaptionedPicture { pin: Node.Fill; borders: [24, 24, 24, 4]; captionPos: "0,-2"; captionHeight: 48; label.outlineWidth: 1.5 }

    width: 180
    height: 64
    face: resting
    blockTime: 0
    button.m_PressedScaleRate: 0

    Look { id: resting; sprite: "ui/tab_off"; label.active: !current.active }
    Look { id: current; active: false }
}
