import QtQuick
import DarkChess

ButtonBase {
    id: root

    height: 68
    face: lacquer
    blockTime: 0

    RankTypeCell { m_BG: lacquer; m_Button: root.button }
    CaptionedPicture { id: lacquer; pin: Node.Fill; borders: [26, 22, 26, 26]; captionPos: "0,4"; captionHeight: 48; fontSize: 25 }
}
