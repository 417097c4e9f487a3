import QtQuick
import DarkChess

// Small pictures thrown from anywhere in the item's rectangle. They are a figure's parts rather than Qt's particles,
// which the software renderer does not draw. A stream flows whenever it is on screen; a burst waits for "Emit".
Figure {
    id: emitter

    property bool isBurst: false
    property var sprites: ["effect/spark"]
    property int count: 12
    property real lifetime: 1
    property real particleSize: 32
    // How far a particle is thrown, how far it falls and how far it turns in its life.
    property real reach: 0
    property real fall: 0
    property real spin: 0

    clips: ({ "Emit": { duration: lifetime } })
    autoPlay: isBurst ? "" : "Emit"

    Repeater {
        model: emitter.count

        Picture {
            required property int index
            readonly property real age: emitter.isBurst ? emitter.progress : (emitter.progress + index / emitter.count) % 1
            readonly property real bearing: 2 * Math.PI * scatter(0.618)
            readonly property real distance: emitter.reach * (0.6 + 0.4 * scatter(0.414)) * age * (2 - age)

            // Steps of an odd length spread the particles evenly over 0 to 1, the same way every time.
            function scatter(step) {
                return (index + 1) * step % 1
            }

            sprite: emitter.sprites[index % emitter.sprites.length]
            width: emitter.particleSize; height: width
            pos: Qt.point(emitter.width * (scatter(0.755) - 0.5) + distance * Math.cos(bearing),
                          emitter.height * (scatter(0.57) - 0.5) + distance * Math.sin(bearing) - emitter.fall * age)
            angle: emitter.spin * (2 * scatter(0.303) - 1) * (1 + age)
            scale: (0.55 + 0.45 * scatter(0.732)) * emitter.keys(age, [0, 0.2, 0.15, 1, 0.7, 1, 1, 0.5])
            opacity: emitter.keys(age, [0, 0, 0.08, 1, 0.75, 1, 1, 0])
        }
    }
}
