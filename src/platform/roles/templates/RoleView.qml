import QtQuick
import DarkChess

RoleFigure {
    id: figure

    UMORole { m_Animation: figure }
    SiblingIndexManager {}
}
