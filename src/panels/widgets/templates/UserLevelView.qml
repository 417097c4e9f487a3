import QtQuick
import DarkChess

// A level badge. Set its width.
Picture {
    id: root

    property alias level: level

    width: 64
    height: width
    pictureKey: "Level:Level1"

    UserLevel { id: level; m_Level: root }
}
