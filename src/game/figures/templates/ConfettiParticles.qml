import QtQuick
import DarkChess

// Petals, coins and streamers that fall from the top of its parent to the bottom.
Particles {
    anchorMin: "0,1"; anchorMax: "1,1"
    sprites: ["effect/petal", "effect/coin", "effect/petal", "effect/streamer", "effect/spark"]
    count: 35; lifetime: 5; particleSize: 36; reach: 90; fall: parent?.height ?? 0; spin: 400
}
