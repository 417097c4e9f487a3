import QtQuick
import DarkChess

// A check box.
OnOffSwitch {
    spriteOn: "ui/check_on"
    spriteOff: "ui/check_off"
}
