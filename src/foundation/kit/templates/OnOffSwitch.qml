import QtQuick
import DarkChess

// A sliding switch, or any pair of pictures, with a caption to its right that takes taps too.
SwitchBase {
    id: root

    property string spriteOn: "ui/switch_on"
    property string spriteOff: "ui/switch_off"
    property alias label: label
    property alias textKey: label.textKey
    property alias fontSize: label.fontSize

    width: markOn.width + (label.text === "" ? 0 : 12 + label.implicitWidth)
    height: Math.max(Theme.minTapSize, markOn.height)
    face: markOn
    offFace: markOff

    Picture { id: markOn; pin: Node.Left; sprite: root.spriteOn }
    Picture { id: markOff; pin: Node.Left; sprite: root.spriteOff }
    BodyLabel { id: label; pin: Node.Right; width: root.width - markOn.width - 12; height: root.height; align: Node.Left }
}
