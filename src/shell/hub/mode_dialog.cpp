/*
 * Lets the player choose a mode, and keeps the rule options and item stock beside it up to date.
 * InitMode wires the buttons; a mode button emits OnMode and then dismisses the dialog, while the
 * close button and the area behind only dismiss it. Options are stored as they change. A reward
 * button waits for an advert and then redraws that item's stock.
 */
#include "shell/hub/mode_dialog.h"

#include "engine/assets/qml_types.h"
#include "engine/tween/tweens.h"
#include "platform/settings.h"
#include "platform/state/managers.h"
#include "shell/items/item_reward.h"
#include "shell/items/item_rule_dialog.h"
#include "shell/items/items.h"

REGISTER_QML_TYPE(ModeDialog);

namespace {

constexpr double kScaleSeconds = 0.2;

}  // namespace

void ModeDialog::InitMode(bool isBattle) {
    Init();
    connect(m_BlockTouch, &BlockTouchPanel::OnClick, this, &ModeDialog::GoBack);
    connect(m_Close, &YButton::OnClick, this, &ModeDialog::GoBack);
    connect(m_Mode1, &YButton::OnClick, this, [this] { ModeBtnAction(GameMode::Normal); });
    connect(m_Mode2, &YButton::OnClick, this, [this] { ModeBtnAction(GameMode::ObverseContinuousEat); });
    connect(m_Mode3, &YButton::OnClick, this, [this] { ModeBtnAction(GameMode::ReverseContinuousEat); });
    InitOption(m_SuperChariot, "PreferSuperChariot", "DefaultSuperChariot");
    InitOption(m_ShowPrisoner, "PreferShowPrisoner", "DefaultShowPrisoner");

    m_ItemPanel->SetActive(!isBattle);
    // The item lists and the rule button are left unwired, since their panel is hidden.
    if (isBattle) return;
    connect(m_ItemRule, &YButton::OnClick, this, &ModeDialog::ItemRuleBtnAction);
    for (int index = 0; index < std::ssize(DefineApp::ItemKey); ++index) InitItem(index);
}

void ModeDialog::InitOption(YButton* option, const QString& key, const QString& defaultKey) {
    option->DisablePressedEffect();
    // The player's own choice counts first, then the default that the lobby last stored, then on.
    option->SetChecked(UMO::GetBool(key, UMO::GetBool(defaultKey, true)));
    // Stores the value at once, so the key exists even if the player never touches the switch.
    OptionChanged(option, key);
    connect(option, &YButton::OnSwitch, this, [option, key] {
        UMO::g_Sound->PlayOK();
        OptionChanged(option, key);
    });
}

void ModeDialog::InitItem(int index) {
    const QString& item = DefineApp::ItemKey[index];
    m_Reward[index]->DisablePressedEffect();
    connect(m_Reward[index], &YButton::OnClick, this, [this, item] { RewardBtnAction(item); });
    ShowStock(index);
}

void ModeDialog::ShowStock(int index) {
    App::ShowItemStock(DefineApp::ItemKey[index], m_RemainCount[index], m_ExpireBG[index], m_ExpireTime[index]);
}

void ModeDialog::Show() {
    BaseAlert::Show();
    Tweens::Scale(m_BlockTouch->View(), 1, kScaleSeconds).From(0).SetEase(Ease::OutBack);
}

void ModeDialog::Dismiss() {
    // BeginDismiss guards the animation, so it is added only for a dismissal that really begins.
    if (BeginDismiss()) AppendCleanup(Tweens::Scale(m_BlockTouch->View(), 0, kScaleSeconds).SetEase(Ease::InBack));
}

void ModeDialog::GoBack() {
    UMO::g_Sound->PlayCancel();
    Dismiss();
}

void ModeDialog::ModeBtnAction(GameMode mode) {
    // A tap that arrives once the dialog is dead must not start a second game.
    if (IsDead()) return;
    emit OnMode(mode);
    Dismiss();
}

void ModeDialog::OptionChanged(const YButton* btn, const QString& key) { UMO::SetBool(key, btn->IsChecked()); }

void ModeDialog::ItemRuleBtnAction() {
    UMO::g_Sound->PlayOK();
    App::ShowItemRule(nullptr);
}

// The item is taken by value because the coroutine still needs it after the advert.
Task<> ModeDialog::RewardBtnAction(QString item) {
    if (IsDead()) co_return;
    if (co_await App::EarnItem(item)) ShowStock(DefineApp::ItemIndex(item));
}
