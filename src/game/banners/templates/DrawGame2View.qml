import QtQuick
import DarkChess

Node {
    readonly property alias component: notice

    DrawGame2 { id: notice; m_Color: scroll.badge }
    ColorScroll { id: scroll; sprite: "banner/jade"; textKey: "OfferDrawNotice"; icon: "icon/draw" }
}
