import QtQuick
import DarkChess

ButtonBase {
    id: root

    height: 108
    face: row
    blockTime: 0

    NewsCell { m_BG: row; m_BGImage: ["ui/row", "ui/row_selected"]; m_Title: title; m_Time: time; m_Button: root.button }
    ListRow {
        id: row
        pin: Node.Fill

        BodyLabel {
            id: title
            x: 18; y: 8; width: parent.width - 36; height: 66
            align: Node.Left; wrap: true; bold: true; fontSize: 24; minFontSize: 18
        }
        BodyLabel {
            id: time
            x: 18; y: 72; width: parent.width - 36; height: 28
            align: Node.Left; color: Theme.softInk; fontSize: 18
        }
    }
}
