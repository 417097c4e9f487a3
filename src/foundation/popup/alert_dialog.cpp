/*
 * Plays the opening and closing of a dialog by scaling its panel, and emits a signal at each tween
 * step. Init has to run before Show, since it connects the OK button.
 */
#include "foundation/popup/alert_dialog.h"

#include "engine/tween/tweens.h"

REGISTER_QML_TYPE(AlertDialog);

namespace {

constexpr double kScaleSeconds = 0.2;

}  // namespace

void AlertDialog::Init() {
    BaseAlert::Init();
    AutoDismiss = true;
    if (m_OK) connect(m_OK, &YButton::OnClick, this, &AlertDialog::OKAction);
}

void AlertDialog::Show() {
    BaseAlert::Show();
    m_BG->SetScale(0);
    Tween::Sequence(View())
        .Append(Tweens::Scale(m_BG, 1, kScaleSeconds).SetEase(Ease::OutBack))
        .OnUpdate([this] { emit OnUpdateShowing(); })
        .OnComplete([this] { emit OnReady(); });
}

void AlertDialog::Dismiss() {
    // Stops a second call, so that one closing tween runs and the clean-up comes once.
    if (!BeginDismiss()) return;
    AppendCleanup(
        Tween::Sequence(View()).Append(Tweens::Scale(m_BG, 0, kScaleSeconds)).SetEase(Ease::InBack).OnUpdate([this] {
            emit OnUpdateDismissing();
        }));
}

void AlertDialog::OKAction() {
    // A click while the panel is still shrinking gives no second answer.
    if (IsDead()) return;
    emit OnPositive();
    // Read after the signal, so a handler of OnPositive can still clear it to keep the dialog
    // open.
    if (AutoDismiss) Dismiss();
}
