import QtQuick
import DarkChess

Node {
    height: 160

    RoleCell { m_Icon: avatar.icon; m_Selected: selected }
    Picture {
        id: selected

        pin: Node.Center
        width: 164; height: 160
        sprite: "ui/button_round_jade"
    }
    UserIconView { id: avatar; pin: Node.Center; width: 132 }
    Picture {
        pos: "54,-54"
        width: 56; height: 56
        sprite: "ui/button_round_red"
        active: selected.active

        Picture { pos: "0,1"; width: 34; height: 34; sprite: "icon/check" }
    }
}
