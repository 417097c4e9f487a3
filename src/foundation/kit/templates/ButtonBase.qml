import QtQuick
import DarkChess

// What all buttons share. A view built on it names its `face`, which shrinks when pressed and greys when disabled.
Node {
    property alias button: button
    property alias face: button.m_NormalImage
    property alias blockTime: button.m_BlockTime
    property alias interactable: button.m_Interactable

    YButton { id: button; m_SizeAsImage: false; m_PressedScaleRate: Theme.pressedScale }
}
