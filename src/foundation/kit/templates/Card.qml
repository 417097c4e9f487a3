import QtQuick
import DarkChess

// A slim parchment card.
Picture {
    sprite: "ui/card"
    borders: [20]
}
