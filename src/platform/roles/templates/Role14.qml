import QtQuick
import DarkChess

RoleView { costume: "merchant"; hasBack: true; hasFront: true }
