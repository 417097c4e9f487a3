#include "panels/input/input_digits_dialog.h"

#include "engine/view/screen.h"
#include "platform/state/managers.h"

REGISTER_QML_TYPE(InputDigitsDialog);

void InputDigitsDialog::Awake() {
    for (int digit = 0; digit < m_Digits.size(); ++digit) {
        connect(m_Digits[digit], &YButton::OnClick, this, [this, digit] { DigitBtnAction(digit); });
    }
    // The digits make no sound; the keyboard's keys none either.
    connect(m_Back, &YButton::OnClick, this, [this] {
        UMO::g_Sound->PlayOK();
        BackBtnAction();
    });
    connect(m_Clear, &YButton::OnClick, this, [this] {
        UMO::g_Sound->PlayOK();
        ClearBtnAction();
    });
}

void InputDigitsDialog::DigitBtnAction(int digit) {
    if (m_StringBuilder.size() >= MaxLength) return;
    m_StringBuilder += QString::number(digit);
    m_Input->SetText(m_StringBuilder);
}

void InputDigitsDialog::BackBtnAction() {
    m_StringBuilder.chop(1);
    m_Input->SetText(m_StringBuilder);
}

void InputDigitsDialog::ClearBtnAction() {
    m_StringBuilder = "";
    m_Input->SetText(m_StringBuilder);
}

void InputDigitsDialog::Update() {
    const Screen& screen = Screen::Instance();
    for (int digit = 0; digit <= 9; ++digit) {
        if (screen.WentDown(static_cast<Qt::Key>(Qt::Key_0 + digit))) return DigitBtnAction(digit);
    }
    if (screen.WentDown(Qt::Key_Backspace) || screen.WentDown(Qt::Key_Delete)) return BackBtnAction();
    if (screen.WentDown(Qt::Key_C)) return ClearBtnAction();
    BaseInputDialog::Update();
}
