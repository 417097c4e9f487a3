import QtQuick
import DarkChess

Node {
    pin: Node.Fill

    Progress { m_Mask: mask; m_Animation: figure }
    PopupMask { id: mask }
    LoadingFigure { id: figure; pin: Node.Center }
}
