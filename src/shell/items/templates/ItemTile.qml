import QtQuick
import DarkChess

// An item with its name, its stock and the time left on its pass. A tap asks for more.
ButtonBase {
    id: root

    required property string item
    property alias remain: remain
    property alias expireBG: expireBG
    property alias expire: expire
    property alias title: title

    objectName: item
    width: 92
    height: width
    face: tile

    Picture {
        id: tile
        pin: Node.Fill
        sprite: ({
            DoNotDisturb: "item/do_not_disturb", DoublePoints: "item/double_points",
            Annihilation: "item/annihilation", Counterattack: "item/counterattack"
        })[root.item]

        Picture { pin: Node.TopLeft; pos: "-12,8"; width: 36; height: 36; sprite: "icon/advert" }
        Plate {
            pin: Node.TopRight; pos: "18,10"; width: 56; height: 40

            OutlinedLabel { id: remain; pos: "0,1"; width: 44; height: 30; fontSize: 22 }
        }
        Plate {
            id: expireBG
            pin: Node.Bottom; pos: "0,-2"; width: root.width + 20; height: 40
            active: false

            Label { id: expire; pos: "0,1"; width: parent.width - 16; height: 28; fontSize: 18; color: Theme.lightGold }
        }
    }
    OutlinedLabel {
        id: title
        pin: Node.Bottom; pos: "0,-28"; width: root.width + 36; height: 28
        textKey: "ItemName" + root.item
        fontSize: 18
    }
}
