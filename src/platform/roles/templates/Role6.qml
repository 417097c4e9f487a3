import QtQuick
import DarkChess

RoleView { costume: "master"; eyes: "kind"; hasFront: true }
