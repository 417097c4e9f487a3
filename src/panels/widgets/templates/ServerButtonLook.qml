import QtQuick
import DarkChess

// One of a server button's three looks.
Picture {
    property alias title: title
    property alias full: full

    pin: Node.Fill

    CaptionedPicture { id: title; pos: "0,-103"; width: 200; height: 56; captionWidth: 190; captionHeight: 46; fontSize: Theme.fontLarge }
    CaptionedPicture { id: full; pos: "56,112"; angle: -14; sprite: "server/full"; textKey: "UMOCommon:ServerFull"; captionWidth: 96 }
}
