import QtQuick
import DarkChess

RoleView { costume: "teabot"; eyes: "lamps"; hasBack: true }
