#pragma once

#include "engine/view/component.h"
#include "engine/view/label.h"
#include "engine/view/picture.h"
#include "foundation/widgets/y_button.h"
#include "panels/menu/menu_type.h"

/// One entry of a menu.
class MenuItem : public Component {
    Q_OBJECT

public:
    /// The key of an entry's title, and that of a switch's title in one of its states.
    static QString TitleKey(MenuType type);
    static QString TitleKey(MenuType type, bool isOn);

    void SetType(MenuType type);
    /// Leaves a game's own entries as they are.
    void UpdateAppearance();

    YButton* Button() const { return m_Button; }
    Picture* Icon() const { return m_Image; }
    Label* Title() const { return m_Title; }

    MenuType Type = MenuType::Music;

private:
    /// Empty for a type that keeps the template's picture.
    QString IconKey() const;
    /// None for an entry that is no switch.
    std::optional<bool> SwitchState() const;

    VIEW_FIELD(YButton*, m_Button);
    VIEW_FIELD(Picture*, m_Image);
    VIEW_FIELD(Label*, m_Title);
    VIEW_FIELD(QString, m_IconMusicOn);
    VIEW_FIELD(QString, m_IconMusicOff);
    VIEW_FIELD(QString, m_IconSoundOn);
    VIEW_FIELD(QString, m_IconSoundOff);
    VIEW_FIELD(QString, m_IconNews);
    VIEW_FIELD(QString, m_IconService);
    VIEW_FIELD(QString, m_IconLanguage);
    VIEW_FIELD(QString, m_IconTransfer);
    VIEW_FIELD(QString, m_IconPrivacy);
    VIEW_FIELD(QString, m_IconAgreement);
    VIEW_FIELD(QString, m_IconLogout);
    VIEW_FIELD(QString, m_IconHome);
    VIEW_FIELD(QString, m_IconExit);
    VIEW_FIELD(QString, m_IconPassword);
    VIEW_FIELD(QString, m_IconNote);
};
