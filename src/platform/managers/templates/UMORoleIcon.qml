import QtQuick
import DarkChess

Node {
    IconManager {
        m_Icon: [
            "role/icon_0", "role/icon_1", "role/icon_2", "role/icon_3", "role/icon_4", "role/icon_5",
            "role/icon_6", "role/icon_7", "role/icon_8", "role/icon_9", "role/icon_10", "role/icon_11",
            "role/icon_12", "role/icon_13", "role/icon_14", "role/icon_15", "role/icon_16", "role/icon_17"
        ]
        m_IconUpload: "role/icon_upload"
    }
}
