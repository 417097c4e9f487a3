import QtQuick
import DarkChess

// Small and without a mask: the player decides by looking at the board.
Node {
    readonly property alias component: prompt

    DrawGame1 { id: prompt; m_Color: badge.component; m_Accept: accept.button; m_Decline: decline.button }
    Panel {
        pos: "0,-10"; width: 620; height: 236
        catchesPointer: true

        PieceColorView { id: badge; pos: "-220,44" }
        TitleLabel { pos: "40,44"; width: 420; height: 64; fontSize: Theme.fontTitle; textKey: "OfferDrawPrompt" }
        TextButton { id: decline; objectName: "Decline"; pos: "-126,-46"; tone: "wood"; textKey: "OfferDecline" }
        TextButton { id: accept; objectName: "Accept"; pos: "126,-46"; tone: "jade"; icon: "icon/draw"; textKey: "OfferAccept" }
    }
}
