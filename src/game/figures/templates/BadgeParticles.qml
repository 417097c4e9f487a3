import QtQuick
import DarkChess

// The flash around a colour badge.
Particles {
    id: burst

    pos: "0,0"
    isBurst: true
    count: 14; lifetime: 0.9; reach: 90; spin: 90

    Picture {
        sprite: "effect/ring"
        pos: "0,0"
        scale: burst.keys(burst.progress, [0, 0.4, 0.6, 1.2])
        opacity: burst.keys(burst.progress, [0, 0, 0.1, 1, 0.6, 0])
    }
}
