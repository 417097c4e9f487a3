import QtQuick
import DarkChess

// A menu's entry: a round button above its title. Both take the tap.
ButtonBase {
    id: root

    property alias item: item
    property alias title: title
    property real size: 136

    pin: Node.Center
    width: size + 60
    height: size + title.height
    face: disc

    MenuItem {
        id: item
        m_Button: root.button; m_Image: icon; m_Title: title
        m_IconMusicOn: "icon/music_on"; m_IconMusicOff: "icon/music_off"
        m_IconSoundOn: "icon/sound_on"; m_IconSoundOff: "icon/sound_off"
        m_IconNews: "icon/news"; m_IconService: "icon/service"; m_IconLanguage: "icon/language"
        m_IconTransfer: "icon/transfer"; m_IconPrivacy: "icon/privacy"; m_IconAgreement: "icon/terms"
        m_IconLogout: "icon/logout"; m_IconHome: "icon/home"; m_IconExit: "icon/exit"
        m_IconPassword: "icon/lock"; m_IconNote: "icon/note"
    }
    Picture {
        id: disc
        pos: Qt.point(0, title.height / 2)
        width: root.size
        height: root.size
        sprite: "ui/button_round_red"

        Picture { id: icon; pos: "0,3"; width: Math.round(root.size * 0.56); height: width; sprite: "icon/full_screen" }
    }
    OutlinedLabel { id: title; pin: Node.Bottom; width: root.width + 24; height: 44 }
}
