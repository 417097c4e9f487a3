import QtQuick
import DarkChess

RoleView { costume: "emperor" }
