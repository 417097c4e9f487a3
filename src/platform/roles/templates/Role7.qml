import QtQuick
import DarkChess

RoleView { costume: "lucky_cat"; mouth: "muzzle"; hasBack: true }
