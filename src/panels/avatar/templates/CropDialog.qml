import QtQuick
import DarkChess

DialogFrame {
    id: frame

    component Shade: Picture { solid: true; color: Qt.alpha(Theme.shade, 0.65) }
    component Handle: Picture {
        pivot: "0.5,0.5"
        width: 34; height: 34
        sprite: "ui/button_round_gold"
    }

    panelWidth: 1040
    panelHeight: 680
    dark: true
    titleKey: "UMOCommon:CropTitle"

    ImageCropper { m_Mask: frame.mask; m_BG: frame.panel; m_OK: ok.button; m_Cancel: cancel.button; m_Area: area }
    Well {
        dark: true
        width: 680
        height: 572

        CropArea {
            id: area

            objectName: "CropArea"
            anchors.fill: parent
            picture: picture

            Picture {
                id: picture

                readonly property real squareX: area.selection.x - x
                readonly property real squareY: area.selection.y - y
                readonly property real side: area.selection.width

                x: area.imageRect.x; y: area.imageRect.y
                width: area.imageRect.width; height: area.imageRect.height
                fit: Picture.Stretch

                Shade { id: above; width: parent.width; height: picture.squareY }
                Shade { y: above.height + picture.side; width: parent.width; height: parent.height - y }
                Shade { y: above.height; width: picture.squareX; height: picture.side }
                Shade { x: picture.squareX + picture.side; y: above.height; width: parent.width - x; height: picture.side }
            }
            Rectangle {
                x: area.selection.x; y: area.selection.y
                width: area.selection.width; height: width
                color: "transparent"
                border { color: Theme.gold; width: 3 }

                // Avatars are shown round.
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "transparent"
                    border { color: Qt.alpha(Theme.cream, 0.7); width: 2 }
                }
                Handle { pin: Node.BottomLeft }
                Handle { pin: Node.TopLeft }
                Handle { pin: Node.BottomRight }
                Handle { pin: Node.TopRight }
            }
        }
    }
    Column {
        anchors { right: parent.right; bottom: parent.bottom; bottomMargin: Theme.gapSmall }
        width: 248
        spacing: Theme.gap

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 88; height: 88; sprite: "icon/camera" }
        Label { width: parent.width; height: 250; wrap: true; align: Node.Top; color: Theme.cream; textKey: "UMOCommon:CropHint" }
        TextButton { id: ok; objectName: "OK"; width: parent.width; textKey: "UMOCommon:OK" }
        TextButton { id: cancel; objectName: "Cancel"; width: parent.width; tone: "wood"; textKey: "UMOCommon:Cancel" }
    }
}
