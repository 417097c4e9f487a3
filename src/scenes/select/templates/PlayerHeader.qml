import QtQuick
import DarkChess

// Who is playing: avatar, level, name and points, and the way to the member centre.
Node {
    property alias icon: avatar.icon
    property alias level: badge.level
    property alias nickname: nickname
    property alias nicknameButton: name.button
    property alias point: counter.point
    property alias infoButton: info.button

    width: 760
    height: 104

    ButtonBase {
        id: name
        objectName: "Nickname"
        pin: Node.Left; pos: "70,0"
        width: 330; height: 60
        face: plate

        Plate {
            id: plate
            pin: Node.Fill

            OutlinedLabel { id: nickname; pin: Node.Left; pos: "66,1"; width: 214; height: 46; align: Node.Left }
            Picture { pin: Node.Right; pos: "-14,0"; width: 30; height: 30; sprite: "icon/edit" }
        }
    }
    UserIconView { id: avatar; objectName: "Avatar"; pin: Node.Left; width: 104 }
    UserLevelView { id: badge; pin: Node.Left; pos: "72,-26"; width: 56 }
    UserPointView { id: counter; pin: Node.Left; pos: "412,0"; width: 240; height: 60 }
    IconButton { id: info; objectName: "Member"; pin: Node.Left; pos: "664,0"; size: 76; tone: "jade"; icon: "icon/member" }
}
