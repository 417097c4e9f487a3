import QtQuick
import DarkChess

// The player's figure on a platform, under sweeping lights. Its origin is the centre of the platform.
Node {
    property alias lightL1: lightL1
    property alias lightL2: lightL2
    property alias lightR1: lightR1
    property alias lightR2: lightR2
    property alias roleLayer: roleLayer
    property alias roleButton: role.button
    property alias changeButton: change.button
    property alias sayText: sayText

    pin: Node.Center

    component Beam: Picture { pivot: "0.5,0"; width: 150; height: 420; sprite: "stage/light"; opacity: 0.7 }

    Beam { id: lightL1; pos: "-90,16"; angle: 15 }
    Beam { id: lightL2; pos: "-130,8"; angle: -10 }
    Beam { id: lightR1; pos: "90,16"; angle: -15 }
    Beam { id: lightR2; pos: "130,8"; angle: 10 }
    Picture { pin: Node.Center; sprite: "stage/platform" }
    // The figure is placed at (-419, -319) in this layer, which puts its feet on the platform.
    Node { id: roleLayer; pos: "419,332" }
    ButtonBase { id: role; objectName: "Role"; pos: "0,175"; width: 220; height: 320; blockTime: 0 }
    IconButton { id: change; objectName: "ChangeRole"; pos: "150,-14"; size: 72; tone: "gold"; icon: "icon/refresh" }
    Picture {
        pos: "14,400"
        width: 380; height: 124
        sprite: "ui/bubble"
        borders: [56, 26, 26, 44]
        active: false

        BodyLabel { id: sayText; pos: "0,10"; width: 340; height: 82; wrap: true; fontSize: 24; textKey: "Select:Greeting" }
    }
}
