import QtQuick
import DarkChess

RoleView { costume: "general"; eyes: "keen"; hasBack: true; hasFront: true }
