import QtQuick
import DarkChess

// A tab that stands on the top edge of its page. Its owner turns the others off.
SwitchBase {
    property alias label: label
    property alias textKey: label.textKey

    width: 200
    height: 64
    face: tabOn
    offFace: tabOff

    Picture { id: tabOn; pin: Node.Fill; sprite: "ui/tab_on"; borders: [24, 24, 24, 4] }
    Picture { id: tabOff; pin: Node.Fill; sprite: "ui/tab_off"; borders: [24, 24, 24, 4] }
    OutlinedLabel { id: label; pos: "0,-2"; width: parent.width - 32; height: parent.height - 16; outlineWidth: 1.5 }
}
