import QtQuick
import DarkChess

// A lacquered button with a caption and, if `icon` names one, an icon before it.
ButtonBase {
    id: root

    // "red", "gold", "jade" or "wood".
    property string tone: "red"
    property alias icon: icon.sprite
    property alias label: label
    property alias text: label.text
    property alias textKey: label.textKey
    property alias fontSize: label.fontSize

    // Gold greyed is nearly white and would still look pressable: off, it is darkened and lettered as the other tones.
    readonly property bool isLitGold: tone === "gold" && button.m_Interactable

    width: 220
    height: Theme.buttonHeight
    face: lacquer

    Picture {
        id: lacquer

        readonly property real iconRoom: icon.sprite === "" ? 0 : icon.width + (label.text === "" ? 0 : Theme.gapSmall)

        pin: Node.Fill
        sprite: "ui/button_" + root.tone
        color: root.tone === "gold" && !root.isLitGold ? Theme.goldOff : "white"
        borders: [26, 22, 26, 26]

        Picture {
            id: icon
            pos: Qt.point((width - lacquer.iconRoom - Math.min(label.implicitWidth, label.width)) / 2, 3)
            width: Math.round(root.height * 0.54)
            height: width
        }
        OutlinedLabel {
            id: label
            pos: Qt.point(lacquer.iconRoom / 2, 4)
            width: root.width - 36 - lacquer.iconRoom
            height: root.height - 16
            color: root.isLitGold ? Theme.ink : Theme.cream
            outlineWidth: root.isLitGold ? 0 : 1.5
            fontSize: Math.min(Theme.fontTitle, root.height * 0.39)
        }
        // Code may give the face a localized picture, whose caption then takes over.
        Binding {
            target: label
            property: "text"
            value: lacquer.caption
            when: lacquer.caption !== ""
            restoreMode: Binding.RestoreNone
        }
    }
}
