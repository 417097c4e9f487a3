import QtQuick
import DarkChess

// A slim dark plate with a gold edge, for light text.
Picture {
    sprite: "ui/plate"
    borders: [20]
}
