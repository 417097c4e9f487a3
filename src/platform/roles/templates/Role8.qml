import QtQuick
import DarkChess

RoleView { costume: "chef"; mouth: "grin"; hasFront: true }
