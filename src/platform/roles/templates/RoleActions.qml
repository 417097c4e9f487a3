import QtQuick
import DarkChess

// The nine actions of the built-in roles. An action repeats its movement `beats` times; each curve holds the key
// frames of one beat, and a part without a curve rests. `left` and `right` raise the arms outwards, in degrees.
// `marks` float from one point to another, counted from the feet, once in a beat.
QtObject {
    readonly property var rest: ({ hop: 0, shift: 0, lean: 0, stretch: 1, tilt: 0, nod: 0, left: 24, right: 62, tail: 0 })

    readonly property var all: ({
        Normal: {
            duration: 4.8, beats: 2,
            stretch: [0, 1, 0.5, 1.02, 1, 1], tilt: [0, 0, 0.25, 1.5, 0.75, -1.5, 1, 0], nod: [0, 0, 0.6, -2, 1, 0],
            left: [0, 24, 0.5, 30, 1, 24], right: [0, 62, 0.5, 68, 1, 62], tail: [0, 0, 0.3, 2, 0.8, -2, 1, 0]
        },
        Happy: {
            duration: 2.4, beats: 4, eyes: "happy", mouth: "laugh",
            hop: [0.12, 0, 0.5, 26, 0.88, 0], stretch: [0, 0.92, 0.3, 1.05, 0.7, 1.02, 1, 0.92],
            tilt: [0, -4, 0.5, 4, 1, -4], left: [0, 85, 0.5, 125, 1, 85], right: [0, 80, 0.5, 110, 1, 80],
            tail: [0, 4, 0.5, -5, 1, 4],
            marks: [{ art: "heart", from: [-90, 210], to: [-122, 290] },
                    { art: "note", from: [92, 220], to: [124, 300], delay: 0.5 }]
        },
        Cry: {
            duration: 2.8, beats: 4, eyes: "crying", mouth: "wail", isEmptyHanded: true,
            stretch: [0, 0.96, 0.15, 1, 0.3, 0.96, 0.45, 1, 1, 0.96], tilt: [0, -4, 0.5, 4, 1, -4], nod: [0, -6],
            left: [0, 158, 0.5, 174, 1, 158], right: [0, 174, 0.5, 158, 1, 174], tail: [0, 4],
            marks: [{ art: "drop", from: [-70, 180], to: [-128, 130], size: 0.7, angle: -50 },
                    { art: "drop", from: [70, 180], to: [128, 130], size: 0.7, angle: 50 },
                    { art: "drop", from: [-70, 170], to: [-108, 96], size: 0.5, angle: -30, delay: 0.5 },
                    { art: "drop", from: [70, 170], to: [108, 96], size: 0.5, angle: 30, delay: 0.5 }]
        },
        Angry: {
            duration: 2.4, beats: 5, eyes: "angry", mouth: "gritted",
            hop: [0, 0, 0.3, 9, 0.45, 0, 0.75, 9, 0.95, 0], lean: [0, 0, 0.25, 4, 0.75, -4, 1, 0], nod: [0, -6],
            stretch: [0, 0.95, 0.25, 1.02, 0.5, 0.95, 0.75, 1.02, 1, 0.95],
            left: [0, 45, 0.5, 110, 1, 45], right: [0, 105, 0.5, 50, 1, 105], tail: [0, -6, 0.5, 2, 1, -6],
            marks: [{ art: "anger", from: [66, 246], to: [68, 250], size: 1.2 },
                    { art: "steam", from: [-88, 220], to: [-124, 262], delay: 0.3 },
                    { art: "steam", from: [92, 200], to: [128, 236], delay: 0.7 }]
        },
        Surprise: {
            duration: 1.6, beats: 1, eyes: "wide", mouth: "gasp",
            hop: [0.04, 0, 0.18, 40, 0.34, 0, 0.42, 8, 0.5, 0], lean: [0, 0, 0.2, 7, 0.8, 4, 1, 0], nod: [0, 4],
            stretch: [0, 0.9, 0.14, 1.12, 0.34, 0.92, 0.45, 1.03], tail: [0, -7],
            left: [0, 120, 0.4, 100, 0.5, 116, 0.6, 100, 0.7, 112], right: [0, 112, 0.4, 94, 0.5, 108, 0.6, 94],
            marks: [{ art: "alarm", from: [98, 270], to: [112, 296], size: 1.4, angle: -16 },
                    { art: "alarm", from: [-108, 250], to: [-124, 270], angle: 24 }]
        },
        Nervous: {
            duration: 2.4, beats: 3, eyes: "worried", mouth: "wobbly", isEmptyHanded: true,
            shift: [0, -2, 0.125, 2, 0.25, -2, 0.375, 2, 0.5, -2, 0.625, 2, 0.75, -2, 0.875, 2, 1, -2],
            stretch: [0, 0.96], nod: [0, -7], tilt: [0, -3, 0.5, 3, 1, -3], tail: [0, 5],
            left: [0, -30, 0.25, -20, 0.5, -30, 0.75, -20, 1, -30], right: [0, -20, 0.25, -30, 0.5, -20, 0.75, -30, 1, -20],
            marks: [{ art: "drop", from: [72, 236], to: [78, 196] },
                    { art: "drop", from: [-76, 222], to: [-80, 192], size: 0.6, delay: 0.5 }]
        },
        Pride: {
            duration: 2.8, beats: 2, eyes: "smug", mouth: "smirk",
            stretch: [0, 1.03, 0.15, 1.06, 0.3, 1.03, 0.45, 1.06, 0.6, 1.03], lean: [0, 3], nod: [0, 3],
            tilt: [0, 7, 0.5, 11, 1, 7], left: [0, -38], right: [0, 92, 0.5, 108, 1, 92], tail: [0, -4, 0.5, 2, 1, -4],
            marks: [{ art: "star", from: [96, 250], to: [104, 266], size: 1.1 },
                    { art: "star", from: [-112, 186], to: [-120, 198], size: 0.8, delay: 0.35 },
                    { art: "star", from: [-92, 286], to: [-98, 298], size: 0.6, delay: 0.7 }]
        },
        Wait: {
            duration: 3.2, beats: 1, eyes: "bored", mouth: "pout",
            tilt: [0, 0, 0.2, -10, 0.45, -10, 0.65, 7, 0.9, 7], lean: [0, 0, 0.25, -3, 0.45, -3, 0.7, 2], nod: [0, -4],
            left: [0, 10, 0.2, 26, 0.3, 10, 0.4, 26, 0.5, 10, 0.6, 26, 0.7, 10, 0.8, 26], right: [0, 40],
            tail: [0, 0, 0.3, 4, 0.7, -3],
            marks: [{ art: "thought", from: [104, 280], to: [112, 296] }]
        },
        Tap: {
            duration: 0.7, beats: 1, eyes: "wink", mouth: "grin",
            stretch: [0, 1, 0.16, 0.86, 0.42, 1.08, 0.66, 0.97, 0.85, 1], hop: [0.2, 0, 0.45, 14, 0.7, 0],
            tilt: [0, 0, 0.4, -8], left: [0, 60, 0.3, 120, 0.5, 90, 0.7, 120], tail: [0, 4, 0.5, -5],
            marks: [{ art: "star", from: [76, 200], to: [118, 236], size: 0.8 }]
        }
    })
}
