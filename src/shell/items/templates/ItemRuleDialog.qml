import QtQuick
import DarkChess

Node {
    pin: Node.Fill

    component Rule: Well {
        property string item
        property alias sprite: tile.sprite

        width: 840
        height: 118

        Picture { id: tile; pin: Node.Left; pos: "14,0"; width: 96; height: 96 }
        TitleLabel { pin: Node.TopLeft; pos: "126,-8"; width: 690; height: 40; fontSize: 28; align: Node.Left; textKey: "ItemName" + parent.item }
        BodyLabel { pin: Node.TopLeft; pos: "126,-46"; width: 690; height: 66; fontSize: 22; wrap: true; align: Node.TopLeft; textKey: "ItemRule" + parent.item }
    }

    ItemRuleDialog { m_Mask: mask; m_BlockTouch: anywhere; m_ImageRT: sheet }
    PopupMask { id: mask }
    // As tall as the screen, so that a move by its own height takes it out of sight.
    Node {
        id: sheet
        pin: Node.Center
        width: parent.width
        height: parent.height

        Panel {
            pos: "0,-12"
            width: 930; height: 680

            Ribbon { pin: Node.Top; pos: "0,30"; textKey: "ItemRules" }
            Column {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 66 }
                spacing: Theme.gapSmall

                Rule { item: "DoNotDisturb"; sprite: "item/do_not_disturb" }
                Rule { item: "DoublePoints"; sprite: "item/double_points" }
                Rule { item: "Annihilation"; sprite: "item/annihilation" }
                Rule { item: "Counterattack"; sprite: "item/counterattack" }
            }
            BodyLabel { pin: Node.Bottom; pos: "0,38"; width: 800; height: 70; fontSize: 22; wrap: true; color: Theme.softInk; textKey: "ItemRuleUse" }
        }
    }
    Node { BlockTouchPanel { id: anywhere } }
}
