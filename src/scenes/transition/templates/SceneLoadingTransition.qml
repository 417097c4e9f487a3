import QtQuick
import DarkChess

Node {
    pin: Node.Fill
    catchesPointer: true

    LoadingTransition {
        m_CanvasRT: canvas
        m_BG: backdrop
        m_Animation: figure
        m_ProgressBar: gauge.fill
        m_TextMaskRT: textMask
        m_ProgressText1: overTrack
        m_ProgressText2: overFill
    }
    Camera {
        ScaledCanvas {
            id: canvas

            Picture { id: backdrop; pin: Node.Fill; solid: true; color: Theme.outline }
            LoadingFigure { id: figure; pos: "0,60"; autoPlay: "Loading" }
            FillBar {
                id: gauge
                pos: "0,-100"
                width: 560; height: 44

                Label { id: overTrack; pin: Node.Center; text: "0%"; fontSize: Theme.fontSmall; bold: true; color: Theme.cream }
                Node {
                    id: textMask
                    pin: Node.Left; pos: Qt.point(gauge.fill.x, 0)
                    clip: true
                    Label { id: overFill; pin: Node.Left; text: "0%"; fontSize: Theme.fontSmall; bold: true; color: Theme.ink }
                }
            }
        }
    }
}
