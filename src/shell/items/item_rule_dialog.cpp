/*
 * Slides the rule sheet in and out, and lets a caller wait until it has closed.
 */
#include "shell/items/item_rule_dialog.h"

#include "engine/assets/qml_types.h"
#include "engine/tween/tweens.h"
#include "platform/popups.h"

REGISTER_QML_TYPE(ItemRuleDialog);

namespace {

constexpr double kSlideSeconds = 0.3;

}  // namespace

void ItemRuleDialog::InitItemRule() {
    Init();
    connect(m_BlockTouch, &BlockTouchPanel::OnClick, this, &ItemRuleDialog::GoBack);
    // Starts one height above its place: at y 0 and height 800 it waits at 800, and Show moves it
    // by -800.
    m_ImageRT->SetAnchoredY(m_ImageRT->AnchoredPosition().y() + m_ImageRT->height());
}

void ItemRuleDialog::Show() {
    BaseAlert::Show();
    Tweens::MoveY(m_ImageRT, -m_ImageRT->height(), kSlideSeconds).SetRelative().OnComplete([this] {
        m_isReady = true;
    });
}

void ItemRuleDialog::Dismiss() {
    if (BeginDismiss()) AppendCleanup(Tweens::MoveY(m_ImageRT, m_ImageRT->height(), kSlideSeconds).SetRelative());
}

void ItemRuleDialog::GoBack() {
    // Both slides are relative, so going back before the first has ended would leave the sheet in
    // the wrong place.
    if (m_isReady) Dismiss();
}

Task<> App::ShowItemRule(Node* parent, std::function<void()> onDismiss) {
    const ItemRuleDialog* opened = Popups::Open<ItemRuleDialog>("ItemRuleDialog", parent, [&](ItemRuleDialog& dialog) {
        dialog.InitItemRule();
        if (onDismiss) QObject::connect(&dialog, &BaseAlert::OnDismiss, &dialog, onDismiss);
    });
    if (!opened) {
        // No dialog will send the signal, so the callback is run here and the caller still gets
        // its call.
        if (onDismiss) onDismiss();
        co_return;
    }
    co_await Popups::Closed(opened);
}
