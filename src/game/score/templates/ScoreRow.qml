import QtQuick
import DarkChess

// Whose row of the score board it is. Its centre is the avatar's.
Node {
    property alias icon: avatar.icon
    property alias name: name
    property alias particles: particles

    pin: Node.BottomLeft

    UserIconView { id: avatar; pos: "0,0"; width: 112; enabled: false }
    WinnerParticles { id: particles; pos: "0,0"; active: false }
    OutlinedLabel {
        id: name
        pin: Node.Left; pos: "68,0"; width: 150; height: 110
        align: Node.Left; minFontSize: 14
    }
}
