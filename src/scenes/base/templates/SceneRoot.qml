import QtQuick
import DarkChess

// The skeleton of a scene: what is written inside it goes on the main canvas, below the overlay canvas that takes
// the popups. Components written inside it stay on the root.
Node {
    default property alias content: bottomRoot.data

    pin: Node.Fill

    Camera {
        objectName: "MainCamera"
        stack: [topCamera]
        AspectRatioEnforcer {}
        ScaledCanvas {
            objectName: "Canvas"
            Node { id: bottomRoot; objectName: "ResolutionMask"; pin: Node.Fill }
        }
    }
    Camera {
        id: topCamera
        objectName: "TopCamera"
        z: 1
        ScaledCanvas {
            objectName: "Canvas"
            Node { objectName: "ResolutionMask"; pin: Node.Fill }
        }
    }
}
