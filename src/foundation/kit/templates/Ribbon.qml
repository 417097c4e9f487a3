import QtQuick
import DarkChess

// A title on a ribbon that grows with it.
Picture {
    // "red", "jade" or "slate".
    property string tone: "red"
    property real maxWidth: 640
    property alias label: label
    property alias textKey: label.textKey

    width: Math.min(maxWidth, Math.max(400, label.implicitWidth + 200))
    sprite: tone === "red" ? "ui/ribbon" : "ui/ribbon_" + tone
    borders: [80, 0]

    OutlinedLabel { id: label; pos: "0,8"; width: parent.maxWidth - 170; height: 52; fontSize: 32 }
}
