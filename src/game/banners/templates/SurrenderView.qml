import QtQuick
import DarkChess

Node {
    readonly property alias component: surrender

    Surrender { id: surrender; m_Color: scroll.badge }
    ColorScroll { id: scroll; sprite: "banner/slate"; textKey: "OfferSurrender"; icon: "icon/flag" }
}
