#pragma once

#include "panels/input/base_input_dialog.h"

/// Asks for decimal digits, on a keypad of its own or on the keyboard.
class InputDigitsDialog : public BaseInputDialog {
    Q_OBJECT

public:
    void DigitBtnAction(int digit);
    void BackBtnAction();
    void ClearBtnAction();

    int MaxLength = 16;

private:
    void Awake() override;
    /// One key acts per frame: the lowest digit, or else an editing key, or else one that closes the dialog.
    void Update() override;
    QString EnteredText() const override { return m_StringBuilder; }

    VIEW_FIELD(Label*, m_Input);
    /// Button i enters the digit i.
    VIEW_FIELD(QList<YButton*>, m_Digits);
    VIEW_FIELD(YButton*, m_Back);
    VIEW_FIELD(YButton*, m_Clear);
    QString m_StringBuilder = "";
};
