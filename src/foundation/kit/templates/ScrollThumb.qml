import QtQuick
import DarkChess

// The thumb of a scroll view, along its right or lower edge. It shows while there is something to scroll.
ScrollBar {
    id: bar

    x: view.horizontal ? 0 : view.width - width
    y: view.horizontal ? view.height - height : 0
    width: view.horizontal ? view.width : 16
    height: view.horizontal ? 16 : view.height
    active: view.scrollable

    Picture {
        readonly property real middle: bar.thumbStart + bar.thumbLength / 2

        x: (bar.view.horizontal ? middle : 10) - width / 2
        y: (bar.view.horizontal ? 10 : middle) - height / 2
        width: 10
        height: Math.round(bar.thumbLength)
        rotation: bar.view.horizontal ? 90 : 0
        sprite: "ui/scroll_thumb"
        borders: [0, 6]
    }
}
