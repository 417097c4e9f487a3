#pragma once

#include "engine/controls/input_field.h"
#include "foundation/popup/confirm_dialog.h"

/// Asks for the sum of two numbers, so that no stray tap can delete an account.
class DeleteAccountDialog : public Component {
    Q_OBJECT

public:
    void InitDeleteAccount(const ConfirmDialog::Action& onDelete, const ConfirmDialog::Action& onCancel);
    void Show();

    ConfirmDialog* Base() const { return GetComponent<ConfirmDialog>(); }

signals:
    /// Exactly one of the two is raised. The back key counts as Cancel.
    void OnDelete();
    void OnCancel();

private:
    void DrawNumbers();
    Task<> OnPositive();
    void OnNegative();

    VIEW_FIELD(Node*, m_BGRT);
    VIEW_FIELD(Label*, m_Num1);
    VIEW_FIELD(Label*, m_Num2);
    VIEW_FIELD(InputField*, m_Answer);
    QString m_strAnswer;
    bool m_isAnswered = false;
};
