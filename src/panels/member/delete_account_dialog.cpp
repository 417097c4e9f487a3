#include "panels/member/delete_account_dialog.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "platform/messages.h"
#include "platform/state/managers.h"

REGISTER_QML_TYPE(DeleteAccountDialog);

namespace {

/// Digit by digit, so that the sum never needs a carry.
constexpr int kLargestFirst = 777;
constexpr int kLargestSum = 888;

constexpr double kShakeSeconds = 1;
constexpr double kShakeStrength = 20;
constexpr int kShakeVibrato = 20;

/// A three-digit number, each of whose digits is at most that of `limits`.
int DrawNumber(int limits) {
    const int ones = Random::Range(0, limits % 10 + 1);
    const int tens = Random::Range(0, limits / 10 % 10 + 1);
    const int hundreds = Random::Range(1, limits / 100 + 1);
    return hundreds * 100 + tens * 10 + ones;
}

}  // namespace

void DeleteAccountDialog::InitDeleteAccount(const ConfirmDialog::Action& onDelete,
                                            const ConfirmDialog::Action& onCancel) {
    Base()->InitConfirm(
        Global::MakeLangKey("UMOCommon", "MemberDeleteAcc"),
        [this] {
            UMO::g_Sound->PlayOK();
            OnPositive();
        },
        [this] {
            UMO::g_Sound->PlayCancel();
            OnNegative();
        });
    Base()->Base()->AutoDismiss = false;
    DrawNumbers();
    connect(this, &DeleteAccountDialog::OnDelete, this, onDelete);
    connect(this, &DeleteAccountDialog::OnCancel, this, onCancel);
    connect(m_Answer, &InputField::Submitted, this, &DeleteAccountDialog::OnPositive);
    connect(Base()->Base(), &BaseAlert::OnDismiss, this, &DeleteAccountDialog::OnNegative);
}

void DeleteAccountDialog::Show() { Base()->Show(); }

void DeleteAccountDialog::DrawNumbers() {
    const int first = DrawNumber(kLargestFirst);
    const int second = DrawNumber(kLargestSum - first);
    m_Num1->SetText(QString::number(first));
    m_Num2->SetText(QString::number(second));
    m_strAnswer = QString::number(first + second);
}

Task<> DeleteAccountDialog::OnPositive() {
    if (Base()->Base()->IsDead()) co_return;
    if (m_Answer->Text() != m_strAnswer) {
        co_await Tweens::Shake(m_BGRT, kShakeStrength, kShakeVibrato, kShakeSeconds, Tweens::Jolts::Fading);
        m_Answer->SetText("");
        co_return;
    }
    m_isAnswered = true;
    emit OnDelete();
    Base()->Base()->Dismiss();
}

void DeleteAccountDialog::OnNegative() {
    if (std::exchange(m_isAnswered, true)) return;
    emit OnCancel();
    Base()->Base()->Dismiss();
}
