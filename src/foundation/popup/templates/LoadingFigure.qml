import QtQuick
import DarkChess

// A teapot that fills a cup, inside a ring of running sparks.
Figure {
    id: figure

    width: 200; height: 200
    clips: ({ "Loading": { duration: 1.8 } })

    Picture { sprite: "effect/tea_tray"; pos: "0,0" }

    Repeater {
        model: 6

        Node {
            required property int index
            pos: "0,0"
            angle: 11 * index - 360 * figure.progress

            Picture { sprite: "effect/spark"; pos: "0,98"; width: 36 - 4.5 * index; height: width }
        }
    }

    Picture { sprite: "effect/teacup"; pos: "32,-48"; width: 64; height: 45 }

    Rectangle {
        x: 129; y: 92 + figure.keys(figure.progress, [0.6, 0, 0.72, 42])
        width: 5; height: 92 + figure.keys(figure.progress, [0.22, 0, 0.32, 44, 0.68, 44, 0.72, 42]) - y
        radius: 2.5; color: "#e8a843"
    }

    Picture {
        sprite: "effect/teapot"
        width: 105; height: 78
        pos: Qt.point(-15, figure.keys(figure.progress, [0, 8, 0.25, 26, 0.65, 26, 0.9, 8]))
        angle: figure.keys(figure.progress, [0, 0, 0.25, -36, 0.45, -39, 0.65, -36, 0.9, 0])
    }

    Picture {
        sprite: "effect/wisp"
        width: 34; height: 34
        pos: Qt.point(46, figure.keys(figure.progress, [0.55, -22, 1, 0]))
        opacity: figure.keys(figure.progress, [0.55, 0, 0.75, 1, 1, 0])
    }
}
