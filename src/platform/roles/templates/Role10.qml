import QtQuick
import DarkChess

RoleView { costume: "swordswoman"; eyes: "sly"; hasBack: true }
