import QtQuick
import DarkChess

DialogFrame {
    id: frame

    panelWidth: 860
    panelHeight: 560
    titleKey: "UMOCommon:ExchangeTitle"
    buttons: [
        TextButton { id: cancel; objectName: "Cancel"; tone: "wood"; textKey: "UMOCommon:Cancel" },
        TextButton { id: ok; objectName: "Exchange"; textKey: "UMOCommon:ExchangeDo" }
    ]

    AlertDialog { m_Mask: frame.mask; m_BG: frame.panel; m_OK: ok.button }
    ExchangeDialog {
        m_Coin: coins; m_Point: points.point; m_ExPoint: gain; m_ExCoin: price
        m_ArrowRT: arrow; m_Cancel: cancel.button
        m_PointType: pointSide.heap; m_PointTypeImage: ["point/pile_1", "point/pile_2", "point/pile_3"]
    }

    Plate {
        pin: Node.TopLeft; pos: "35,-14"; width: 260; height: 48

        Picture { pin: Node.Left; pos: "10,0"; width: 36; height: 36; sprite: "icon/coin" }
        Label { id: coins; pin: Node.Right; pos: "-18,0"; width: 190; height: 42; align: Node.Right; bold: true; color: Theme.lightGold }
    }
    ExchangeSide {
        pin: Node.BottomLeft; pos: "0,6"
        titleKey: "UMOCommon:ExchangePay"; heap.sprite: "point/coins"

        DropdownBox { id: price; objectName: "Price"; pin: Node.Bottom; pos: "0,18"; width: 260 }
    }
    Picture { id: arrow; pos: "0,-34"; width: 72; height: 72; sprite: "icon/arrow_right" }
    UserPointView { id: points; pin: Node.TopRight; pos: "-35,-14"; width: 260 }
    ExchangeSide {
        id: pointSide
        pin: Node.BottomRight; pos: "0,6"
        titleKey: "UMOCommon:ExchangeGet"

        Label { id: gain; pin: Node.Bottom; pos: "0,18"; width: 280; height: 60; bold: true; color: Theme.jade; fontSize: 42 }
    }
}
