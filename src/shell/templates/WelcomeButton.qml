import QtQuick
import DarkChess

// One of the two ways on: a medallion at the head of a lacquered plaque.
ButtonBase {
    id: root

    property string tone
    property alias medallion: medallion.sprite
    property alias titleKey: title.textKey
    property alias hintKey: hint.textKey
    // Lights the medallion up while it is active.
    property alias gleam: gleam

    width: 430
    height: 160
    face: plaque

    Picture {
        id: plaque
        pos: "35,-4"; width: 360; height: 116
        sprite: "ui/button_" + root.tone
        borders: [26, 22, 26, 26]

        Picture { id: medallion; pos: "-170,4" }
        Picture { id: gleam; pos: "-170,4"; width: 220; height: 220; sprite: "ui/glow"; opacity: 0.55; active: false }
        OutlinedLabel { id: title; pos: "36,20"; width: 240; height: 54; fontSize: 40 }
        OutlinedLabel { id: hint; pos: "36,-22"; width: 240; height: 30; fontSize: Theme.fontSmall; color: Theme.lightGold; outlineWidth: 1.5 }
    }
}
