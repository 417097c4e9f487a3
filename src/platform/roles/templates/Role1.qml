import QtQuick
import DarkChess

RoleView { costume: "scholar"; hasBack: true }
