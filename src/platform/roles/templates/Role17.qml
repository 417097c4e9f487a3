import QtQuick
import DarkChess

RoleView { costume: "lion_dancer"; mouth: "grin"; hasBack: true }
