/*
 * Lays out the menu, slides it in and out, and answers its entries. Init hands the types to
 * MenuPanel, then fills and centres the line about the table. OnMenu switches the preferences
 * itself and leaves every other entry to MenuPanel.
 */
#include "game/menu/game_menu_panel.h"

#include "engine/tween/tweens.h"
#include "game/menu/game_menu_item.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "scenes/base/base_scene.h"

REGISTER_QML_TYPE(GameMenuPanel);

namespace {

constexpr double kSlideSeconds = 0.2;
constexpr double kToastSeconds = 1.5;
/// From one entry's centre to the next.
constexpr double kPitch = 170;
/// From the container's lower edge to the entries' centres.
constexpr double kRowHeight = 81;
constexpr double kInfoGap = 5;

}  // namespace

void GameMenuPanel::Init(int tableID, int tableStyle, const QString& info, const QList<MenuType>& types) {
    MenuPanel::Init(types);
    m_Icon->SetTableID(tableID);
    // Icons count from 0, so style 1 takes icon 0.
    m_Icon->SetTableIcon(tableStyle - 1);
    m_Info->SetText(info);
    CenterInfo();
}

void GameMenuPanel::CenterInfo() {
    Node* icon = m_Icon->View();
    // Icon, gap and text are centred as one, so the text must be set before it is measured. An
    // icon of 50 and a text of 145 make 200 with the gap: the icon goes to -100 and the text to
    // -45.
    const double left = -(icon->width() + kInfoGap + m_Info->TextSize().width()) / 2;
    icon->SetAnchoredX(left);
    m_Info->SetAnchoredX(left + icon->width() + kInfoGap);
}

void GameMenuPanel::MakeItems(const QList<MenuType>& types) {
    const double bottom = -goContainer->height() / 2;
    // The row is centred on 0: three entries stand at -170, 0 and 170, and a single one at 0.
    double x = -kPitch * double(types.size() - 1) / 2;
    for (const MenuType type : types) {
        Node* entry = AddItem(type)->View();
        entry->GetComponent<GameMenuItem>()->UpdateAppearance();
        entry->SetAnchoredPosition({x, bottom + kRowHeight});
        x += kPitch;
    }

    // The slide in starts half the container's height below its resting place at 0; DismissAction
    // takes it a whole height down.
    goContainer->SetAnchoredY(bottom);
    m_ShowAction = Tween::Sequence(View()).Append(Tweens::MoveY(goContainer, 0, kSlideSeconds));
}

void GameMenuPanel::DismissAction() {
    AppendCleanup(Tweens::MoveY(goContainer, -goContainer->height(), kSlideSeconds));
}

void GameMenuPanel::OnMenu(MenuType type, MenuItem* item) {
    const QString preference = GameMenuItem::PreferenceOf(type);
    if (preference.isEmpty()) return MenuPanel::OnMenu(type, item);

    // The setting is stored before the entry is redrawn, because UpdateAppearance reads it back.
    UMO::SetBool(preference, !UMO::GetBool(preference, true));
    item->GetComponent<GameMenuItem>()->UpdateAppearance();
    Global::ShowToast(Scene()->TopTransform(), Global::MakeLangKey("GameEffectNext"), kToastSeconds);
}
