import QtQuick
import DarkChess

RoleView { costume: "tiger"; mouth: "muzzle"; hasBack: true }
