/*
 * Gives a menu entry its title and picture according to its type. SetType stores the type and
 * calls UpdateAppearance, which asks SwitchState whether the entry is a switch and picks the
 * matching keys. The state is read from g_Sound each time and not kept here, so whoever changes a
 * flag there must call UpdateAppearance afterwards.
 */
#include "panels/menu/menu_item.h"

#include "foundation/text/extensions_localization.h"
#include "platform/state/managers.h"

REGISTER_QML_TYPE(MenuItem);

namespace {
constexpr double kSwitchBlockSeconds = 0.1;
}

// Title numbers start at one: Music, which is 0, gives MenuTitle1, and as a switch MenuTitle1_2
// when on and MenuTitle1_1 when off.
QString MenuItem::TitleKey(MenuType type) { return "MenuTitle" + QString::number(static_cast<int>(type) + 1); }

QString MenuItem::TitleKey(MenuType type, bool isOn) { return TitleKey(type) + (isOn ? "_2" : "_1"); }

void MenuItem::SetType(MenuType type) {
    Type = type;
    if (SwitchState().has_value()) m_Button->SetBlockTime(kSwitchBlockSeconds);
    UpdateAppearance();
}

void MenuItem::UpdateAppearance() {
    if (Type >= MenuType::GameCustom1) return;
    // A type that IconKey does not list, such as FullScreen, keeps its picture but still gets a
    // title.
    if (const QString icon = IconKey(); !icon.isEmpty()) m_Image->SetSprite(icon);
    const std::optional<bool> isOn = SwitchState();
    ExtensionsLocalization::SetLocalizedString(m_Title, "UMOCommon", isOn ? TitleKey(Type, *isOn) : TitleKey(Type));
}

std::optional<bool> MenuItem::SwitchState() const {
    if (Type == MenuType::Music) return UMO::g_Sound->EnableBGM;
    if (Type == MenuType::Sound) return UMO::g_Sound->EnableSE;
    return std::nullopt;
}

QString MenuItem::IconKey() const {
    switch (Type) {
        // The dereference relies on SwitchState having a value for Music and Sound.
        case MenuType::Music: return *SwitchState() ? m_IconMusicOn : m_IconMusicOff;
        case MenuType::Sound: return *SwitchState() ? m_IconSoundOn : m_IconSoundOff;
        case MenuType::News: return m_IconNews;
        case MenuType::Service: return m_IconService;
        case MenuType::Language: return m_IconLanguage;
        case MenuType::Transfer: return m_IconTransfer;
        case MenuType::Privacy: return m_IconPrivacy;
        case MenuType::Agreement: return m_IconAgreement;
        case MenuType::Logout: return m_IconLogout;
        case MenuType::Home: return m_IconHome;
        case MenuType::Exit: return m_IconExit;
        case MenuType::Password: return m_IconPassword;
        case MenuType::Note: return m_IconNote;
        default: return {};
    }
}
