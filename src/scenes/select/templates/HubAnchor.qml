import QtQuick
import DarkChess

// The point that the hub's buttons are placed from, for what lines up with them.
Node {
    anchorMin: "0.74,0.575"
    anchorMax: "0.74,0.575"
}
