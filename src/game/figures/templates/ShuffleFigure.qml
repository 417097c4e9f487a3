import QtQuick
import DarkChess

// The face-down pieces spread out in three rings that are stirred against each other, and gather again.
Figure {
    id: figure

    readonly property real spread: keys(progress, [0, 0.05, 0.25, 1, 0.72, 1, 1, 0.05])
    readonly property real stir: keys(progress, [0, 0, 1, 1])

    width: 984; height: 496
    clips: ({ "Shuffle": { duration: 1.6 } })

    Repeater {
        model: [{ count: 16, reach: 400, turns: 0.6 }, { count: 11, reach: 260, turns: -0.9 },
                { count: 5, reach: 115, turns: 1.3 }]

        Repeater {
            id: ring
            required property var modelData
            model: modelData.count

            Picture {
                required property int index
                readonly property real bearing: 2 * Math.PI * (index / ring.count + ring.modelData.turns * figure.stir)
                readonly property real reach: figure.spread * (ring.modelData.reach + 18 * Math.sin(3 * bearing + index))

                sprite: "piece/back"
                pos: Qt.point(reach * Math.cos(bearing), 0.44 * reach * Math.sin(bearing))
                scale: figure.keys(figure.progress, [0, 0.5, 0.2, 0.95, 0.8, 0.95, 1, 0.4])
                opacity: figure.keys(figure.progress, [0, 0, 0.08, 1, 0.92, 1, 1, 0])
            }
        }
    }
}
