import QtQuick
import DarkChess

RoleView { costume: "rabbit"; eyes: "lashes"; mouth: "muzzle"; hasBack: true }
