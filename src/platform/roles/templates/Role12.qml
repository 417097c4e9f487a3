import QtQuick
import DarkChess

RoleView { costume: "monkey"; mouth: "grin"; hasBack: true }
