import QtQuick
import DarkChess

// A hand scroll with an announcement, across the middle of the board.
CaptionedPicture {
    pos: "0,-10"
    width: 900; height: 144
    borders: [120, 0]
    captionWidth: 650; captionHeight: 70
    fontSize: 44
    label.outlineWidth: Qt.colorEqual(captionColor, Theme.ink) ? 0 : 2.5
}
