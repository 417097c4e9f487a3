import QtQuick
import DarkChess

RoleView { costume: "opera_star"; eyes: "lashes"; mouth: "lips" }
