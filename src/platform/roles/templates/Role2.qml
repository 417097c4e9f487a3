import QtQuick
import DarkChess

RoleView { costume: "tea_lady"; eyes: "lashes" }
