/*
 * Draws an entry of the menu, with an icon and title that follow the stored setting if the entry
 * is a preference.
 */
#include "game/menu/game_menu_item.h"

#include "foundation/text/extensions_localization.h"
#include "platform/settings.h"

REGISTER_QML_TYPE(GameMenuItem);

QString GameMenuItem::PreferenceOf(MenuType type) {
    if (type == MenuType::GameCustom1) return "PreferSuperChariot";
    if (type == MenuType::GameCustom2) return "PreferShowPrisoner";
    return {};
}

void GameMenuItem::UpdateAppearance() {
    MenuItem* item = Item();
    item->UpdateAppearance();
    const QString preference = PreferenceOf(item->Type);
    if (preference.isEmpty()) return;

    // A setting that was never stored counts as on. GameMenuPanel::OnMenu toggles from the same
    // default; if the two differed, the first tap would leave the entry looking unchanged.
    const bool isOn = UMO::GetBool(preference, true);
    if (item->Type == MenuType::GameCustom1) {
        item->Icon()->SetSprite(isOn ? m_IconSuperChariotOn : m_IconSuperChariotOff);
    } else {
        item->Icon()->SetSprite(isOn ? m_IconShowPrisonerOn : m_IconShowPrisonerOff);
    }
    ExtensionsLocalization::SetLocalizedString(item->Title(), MenuItem::TitleKey(item->Type, isOn));
}
