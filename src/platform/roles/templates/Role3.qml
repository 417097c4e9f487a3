import QtQuick
import DarkChess

RoleView { costume: "panda"; mouth: "muzzle" }
