import QtQuick
import DarkChess

GameMessageDialog {
    id: dialog

    ConfirmDialog { m_Cancel: dialog.cancel }
}
