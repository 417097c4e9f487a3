import QtQuick
import DarkChess

// A progress bar. Code sets the fill amount of `fill`.
Picture {
    id: root

    // "gold", "jade" or "red".
    property string tone: "gold"
    property alias fill: fill
    property alias amount: fill.fillAmount

    width: 400
    sprite: "ui/progress_track"
    borders: [16, 0]

    Picture {
        id: fill
        pin: Node.Center
        width: root.width - 12
        height: root.height - 12
        sprite: root.tone === "gold" ? "ui/progress_fill" : "ui/progress_fill_" + root.tone
        borders: [10, 0]
        fillAmount: 0
    }
}
