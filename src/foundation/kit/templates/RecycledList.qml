import QtQuick
import DarkChess

// A list, or with `lanes` a grid, for a YTable. It has no backing of its own.
LoopScrollView {
    id: list

    spacing: 6
    gutter: 16

    ScrollThumb { view: list }
}
