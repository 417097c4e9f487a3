import QtQuick
import DarkChess

// A number of games to choose: gold when it is on, wood when it is off.
SwitchBase {
    id: root

    property alias round: round

    width: 180
    height: Theme.buttonHeight
    face: lit
    offFace: unlit

    OpenRound { id: round; m_RoundOn: litText; m_RoundOff: unlitText }
    Picture {
        id: lit
        pin: Node.Fill; sprite: "ui/button_gold"; borders: [26, 22, 26, 26]
        Label { id: litText; pos: "0,3"; width: root.width - 36; height: root.height - 24; bold: true; color: Theme.ink }
    }
    Picture {
        id: unlit
        pin: Node.Fill; sprite: "ui/button_wood"; borders: [26, 22, 26, 26]
        OutlinedLabel { id: unlitText; pos: "0,3"; width: root.width - 36; height: root.height - 24 }
    }
}
