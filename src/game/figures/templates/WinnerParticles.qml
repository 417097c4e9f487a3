import QtQuick
import DarkChess

// Sparks that twinkle and rise about the winner.
Particles { width: 170; height: 130; count: 14; lifetime: 1.6; particleSize: 40; reach: 20; fall: -40; spin: 60 }
