import QtQuick
import DarkChess

Node {
    pin: Node.Fill

    component Mode: ButtonBase {
        id: mode

        property alias sprite: picture.sprite

        width: 312
        height: 284
        face: card

        Card {
            id: card
            pin: Node.Fill

            Picture { id: picture; pin: Node.Top; pos: "0,-12"; width: 198; height: 135 }
            BodyLabel { pos: "0,-34"; width: 284; height: 60; fontSize: Theme.fontSmall; wrap: true; textKey: "Select:" + mode.objectName + "Hint" }
            Picture {
                pin: Node.Bottom; pos: "0,12"; width: 272; height: 64
                sprite: "ui/button_red"
                borders: [26, 22, 26, 26]

                OutlinedLabel { pos: "0,4"; width: 236; height: 44; outlineWidth: 1.5; textKey: "Game:" + mode.objectName }
            }
        }
    }

    ModeDialog {
        m_Mask: mask
        m_BlockTouch: outside
        m_Close: close.button
        m_SuperChariot: superChariot.button
        m_ShowPrisoner: showPrisoner.button
        m_Mode1: mode1.button
        m_Mode2: mode2.button
        m_Mode3: mode3.button
        m_ItemPanel: items
        m_ItemRule: rules.button
        m_Reward: [item1.button, item2.button, item3.button, item4.button]
        m_RemainCount: [item1.remain, item2.remain, item3.remain, item4.remain]
        m_ExpireBG: [item1.expireBG, item2.expireBG, item3.expireBG, item4.expireBG]
        m_ExpireTime: [item1.expire, item2.expire, item3.expire, item4.expire]
    }

    PopupMask { id: mask }
    Node {
        BlockTouchPanel { id: outside }

        Panel {
            pos: "0,-12"
            width: 1060
            height: items.active ? 676 : 476
            catchesPointer: true

            Ribbon { pin: Node.Top; pos: "0,30"; textKey: "Select:ChooseMode" }
            IconButton { id: close; objectName: "Close"; pin: Node.TopRight; pos: "16,16"; size: 72; tone: "red"; icon: "icon/close" }
            Mode { id: mode1; objectName: "Mode1"; pin: Node.Top; pos: "-328,-66"; sprite: "mode/normal" }
            Mode { id: mode2; objectName: "Mode2"; pin: Node.Top; pos: "0,-66"; sprite: "mode/chain_open" }
            Mode { id: mode3; objectName: "Mode3"; pin: Node.Top; pos: "328,-66"; sprite: "mode/chain_hidden" }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 372 }
                spacing: 72

                OnOffSwitch { id: superChariot; objectName: "SuperChariot"; textKey: "Select:SuperChariot" }
                OnOffSwitch { id: showPrisoner; objectName: "ShowPrisoner"; textKey: "Select:ShowPrisoner" }
            }
            Plate {
                id: items
                pin: Node.Bottom; pos: "0,44"
                width: 968; height: 188

                ItemTile { id: item1; item: "DoNotDisturb"; pos: "-368,12"; width: 108 }
                ItemTile { id: item2; item: "DoublePoints"; pos: "-184,12"; width: 108 }
                ItemTile { id: item3; item: "Annihilation"; pos: "0,12"; width: 108 }
                ItemTile { id: item4; item: "Counterattack"; pos: "184,12"; width: 108 }
                IconButton { id: rules; objectName: "ItemRule"; pos: "368,12"; icon: "icon/help" }
                OutlinedLabel { pos: "368,-56"; width: 160; height: 28; fontSize: 18; textKey: "ItemRules" }
            }
        }
    }
}
