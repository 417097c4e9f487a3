import QtQuick
import DarkChess

// The rig of every built-in role. `costume` names the folder below art/role that holds its parts.
Figure {
    id: figure

    property string costume
    // The face at rest; the actions bring their own.
    property string eyes: "round"
    property string mouth: "smile"
    // Whether the costume has a tail or cape behind the body, and whiskers or the like over the face.
    property bool hasBack: false
    property bool hasFront: false

    readonly property var action: actions.all[animation] ?? actions.all.Normal
    readonly property real beat: progress * action.beats % 1
    // Every action leaves the resting pose and comes back to it, so that one follows another without a jolt.
    readonly property real effort: keys(progress, [0, 0, 0.08, 1, 0.92, 1, 1, 0])
    // A blink.
    readonly property string restingEyes: progress > 0.7 && progress < 0.73 ? "shut" : eyes

    function pose(curve) {
        const rest = actions.rest[curve]
        return action[curve] ? rest + (keys(beat, action[curve]) - rest) * effort : rest
    }

    function part(name) {
        return costume ? `role/${costume}/${name}` : ""
    }

    width: 260; height: 340
    pivot: "0.5,0"; pos: "0,0"
    clips: actions.all
    autoPlay: "Normal"

    RoleActions { id: actions }

    Picture {
        sprite: "ui/shadow"
        pin: Node.Bottom; pos: "0,-16"; width: 180; height: 54
        scale: 1 - figure.pose("hop") / 120
    }

    Node {
        pin: Node.Bottom
        pos: Qt.point(figure.pose("shift"), figure.pose("hop"))
        angle: figure.pose("lean")
        scaleY: figure.pose("stretch"); scaleX: 2 - figure.pose("stretch")

        Picture { sprite: figure.hasBack ? figure.part("back") : ""; pos: "0,135"; angle: figure.pose("tail") }
        Picture { sprite: figure.part("body"); pos: "0,75" }

        Node {
            pos: Qt.point(0, 134 + figure.pose("nod"))
            angle: figure.pose("tilt")

            Picture { sprite: figure.part("head"); pos: "0,76" }
            Picture { sprite: "role/eyes/" + (figure.action.eyes ?? figure.restingEyes); pos: "0,43.5" }
            Picture { sprite: "role/mouth/" + (figure.action.mouth ?? figure.mouth); pos: "0,43.5" }
            Picture { sprite: figure.hasFront ? figure.part("front") : ""; pos: "0,43.5" }
        }

        Picture { sprite: figure.part("arm"); pivot: "0.5,0.8"; pos: "-32,114"; angle: -figure.pose("left") }

        Node {
            id: rightArm
            pos: "32,114"
            angle: figure.pose("right")

            Picture { sprite: figure.part("arm"); pos: "0,-30"; scaleX: -1 }
            Picture {
                sprite: figure.part("prop")
                active: !figure.action.isEmptyHanded
                pivot: "0.5,0.375"; pos: "0,-55"
                angle: -rightArm.angle
            }
        }
    }

    Repeater {
        model: figure.action.marks ?? []

        Picture {
            required property var modelData
            readonly property real age: (figure.beat + 1 - (modelData.delay ?? 0)) % 1

            function along(axis) {
                return modelData.from[axis] + (modelData.to[axis] - modelData.from[axis]) * age
            }

            sprite: "role/mood/" + modelData.art
            pin: Node.Bottom; pivot: "0.5,0.5"; pos: Qt.point(along(0), along(1))
            angle: modelData.angle ?? 0
            scale: (modelData.size ?? 1) * figure.keys(age, [0, 0.3, 0.2, 1])
            opacity: figure.effort * figure.keys(age, [0, 0, 0.1, 1, 0.8, 1, 1, 0])
        }
    }
}
