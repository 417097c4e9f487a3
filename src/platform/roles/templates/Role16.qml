import QtQuick
import DarkChess

RoleView { costume: "dragon"; eyes: "sly"; mouth: "muzzle"; hasBack: true }
