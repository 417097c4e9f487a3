import QtQuick
import DarkChess

RoleView { costume: "fox"; eyes: "sly"; mouth: "muzzle"; hasBack: true }
