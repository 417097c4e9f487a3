import QtQuick
import DarkChess

// One pose of an arm of the uploaded-picture figure. It turns about the shoulder; its children sit at the elbow.
Node {
    id: arm

    // -1 for the left arm, 1 for the right.
    property int side
    // How far the unturned arm is raised outwards, in degrees.
    property real raised
    property string sprite: "role/upload/arm"
    default property alias forearm: elbow.data

    pos: Qt.point(32 * side, 18)
    active: false

    Picture {
        sprite: arm.sprite
        pivot: "0.5,0.8"; pos: "0,0"
        angle: arm.raised * arm.side; scaleX: -arm.side

        Node { id: elbow; pos: "0,-2"; angle: -130 }
    }
}
