import QtQuick
import DarkChess

// The end of a game: a scroll unrolls with the outcome, and a role or the winning general rises behind it.
Figure {
    id: figure

    readonly property var outcomes: ({
        win: { scroll: "red", text: "Victory", action: "Happy" },
        lose: { scroll: "slate", text: "Defeat", action: "Cry", isSad: true },
        SpectatorR: { scroll: "red", text: "RedWins", piece: "piece/red_general" },
        SpectatorB: { scroll: "black", text: "BlackWins", piece: "piece/black_general" }
    })
    readonly property var outcome: outcomes[animation.split("_")[1]] ?? outcomes.win
    readonly property real unrolled: keys(progress, [0.04, 0, 0.2, 1])
    readonly property real risen: keys(progress, [0.12, 0, 0.24, 1.1, 0.3, 1])

    width: 1334; height: 750
    // An animation's name ends in the number of a language. They are all alike, since the words follow the tables.
    clips: {
        const named = {}
        for (const name in outcomes) {
            for (let language = 0; language < 5; ++language) named[`Result_${name}_${language}`] = { duration: 2.6 }
        }
        return named
    }

    Node {
        pin: Node.Fill
        opacity: figure.keys(figure.progress, [0, 0, 0.07, 1, 0.9, 1, 1, 0])

        // Large enough for a canvas of any shape.
        Picture { pos: "0,0"; width: 4000; height: 4000; solid: true; color: "#8c1a0a04" }

        Picture {
            sprite: "ui/rays"
            active: !figure.outcome.isSad
            pos: "0,60"; width: 760; height: 760
            angle: -70 * figure.progress; scale: figure.risen
        }

        ConfettiParticles { active: !figure.outcome.isSad; count: 50; lifetime: 2.6; particleSize: 44 }
        ConfettiParticles { active: figure.outcome.isSad ?? false; sprites: ["effect/leaf"]; count: 12 }

        Node {
            pos: "0,-60"
            scaleX: figure.risen; scaleY: figure.risen

            RoleFigure {
                active: figure.outcome.action === "Happy"
                pos: "0,-30"; costume: "lucky_cat"; hasBack: true; autoPlay: "Happy"
            }
            RoleFigure { active: figure.outcome.action === "Cry"; pos: "0,-30"; costume: "panda"; autoPlay: "Cry" }
            Picture {
                sprite: "effect/rain_cloud"
                active: figure.outcome.isSad ?? false
                pos: Qt.point(figure.keys(figure.progress, [0, -40, 1, 30]), 340)

                Particles {
                    z: -1; pos: "0,-20"; width: 90
                    sprites: ["role/mood/drop"]; count: 7; lifetime: 0.6; particleSize: 20; fall: 70
                }
            }
            Picture {
                sprite: figure.outcome.piece ?? ""
                active: sprite !== ""
                pos: "0,130"; width: 220; height: 220

                Picture { sprite: "score/crown"; pos: "-34,128"; angle: 16 }
            }
        }

        Node {
            pos: "0,-110"

            Node {
                pos: "0,0"; width: 640 * figure.unrolled; height: 160
                clip: true

                Picture { sprite: "effect/scroll_" + figure.outcome.scroll; pos: "0,0" }
            }
            Picture { sprite: "effect/scroll_rod"; pos: Qt.point(-16 - 310 * figure.unrolled, 0) }
            Picture { sprite: "effect/scroll_rod"; pos: Qt.point(16 + 310 * figure.unrolled, 0) }
            Label {
                textKey: "Figures:" + figure.outcome.text
                pos: "0,0"; width: 520; height: 104
                fontSize: 76; minFontSize: 40; brush: true; bold: true
                color: figure.outcome.isSad ? "#e3e9f4" : "#fff1b8"; outlineColor: "#2a0c06"; outlineWidth: 4
                scale: figure.keys(figure.progress, [0.16, 2, 0.25, 0.94, 0.3, 1])
                opacity: figure.keys(figure.progress, [0.16, 0, 0.22, 1])
            }
        }
    }
}
