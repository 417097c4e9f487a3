import QtQuick
import DarkChess

// What the hub's buttons share: they are placed from one point right of the screen's centre, so they move as a group.
ButtonBase {
    anchorMin: "0.74,0.575"
    anchorMax: "0.74,0.575"
}
