import QtQuick
import DarkChess

// What all switches share. A view built on it names its `face` for on and its `offFace`.
Node {
    property alias button: button
    property alias face: button.m_NormalImage
    property alias offFace: button.m_OffNormalImage
    property alias checked: button.m_bOnOff
    property alias blockTime: button.m_BlockTime
    property alias interactable: button.m_Interactable

    YButton { id: button; m_Switchable: true; m_SizeAsImage: false; m_BlockTime: 0; m_PressedScaleRate: 0 }
}
