pragma Singleton
import QtQuick

// The tea house's colours, type sizes and spacing. Sizes are in canvas units.
QtObject {
    // Text on parchment and on gold.
    readonly property color ink: "#3a1d0e"
    readonly property color softInk: "#7a5634"
    // Text on red, jade, wood and lacquer.
    readonly property color cream: "#fff4d6"
    readonly property color parchment: "#f9eed3"
    readonly property color well: "#e9d6aa"
    readonly property color red: "#b3261c"
    readonly property color deepRed: "#741310"
    readonly property color gold: "#f2c75f"
    readonly property color lightGold: "#fff1b8"
    readonly property color darkGold: "#a8701f"
    readonly property color jade: "#26906a"
    readonly property color wood: "#61391e"
    readonly property color lacquer: "#35190f"
    readonly property color outline: "#2a0c06"
    // Tints a gold face that can't be pressed, so that greyed it is as dark as red and jade greyed.
    readonly property color goldOff: "#8a8a8a"
    // Laid over a background at some opacity.
    readonly property color shade: "#1a0a04"

    readonly property int fontSmall: 20
    readonly property int fontBody: 26
    readonly property int fontLarge: 30
    readonly property int fontTitle: 36

    readonly property int gapSmall: 8
    readonly property int gap: 16
    // From the edge of the screen, and between groups.
    readonly property int margin: 24
    // From the edge of a panel to its content.
    readonly property int padding: 44
    readonly property int minTapSize: 44
    readonly property int buttonHeight: 72
    readonly property int titleBarHeight: 88

    readonly property real pressedScale: 0.93
}
