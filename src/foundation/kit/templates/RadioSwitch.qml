import QtQuick
import DarkChess

// One of several choices. Its owner turns the others off.
OnOffSwitch {
    spriteOn: "ui/radio_on"
    spriteOff: "ui/radio_off"
}
