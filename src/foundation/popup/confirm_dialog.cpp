/*
 * Wires a Cancel button to the MessageDialog on the same view, which does the showing, closing and
 * OK handling.
 */
#include "foundation/popup/confirm_dialog.h"

REGISTER_QML_TYPE(ConfirmDialog);

void ConfirmDialog::InitConfirm(const QString& text, const Action& positiveAction, const Action& negativeAction) {
    InitConfirm(text, {}, positiveAction, negativeAction);
}

void ConfirmDialog::InitConfirm(const QString& text, const FormatArgs& args, const Action& positiveAction,
                                const Action& negativeAction) {
    // Also runs the dialog's Init, which hides it and turns AutoDismiss on.
    Base()->InitMessage(text, args, positiveAction);
    // An empty std::function would throw when the signal called it.
    if (negativeAction) connect(this, &ConfirmDialog::OnNegative, this, negativeAction);
    connect(m_Cancel, &YButton::OnClick, this, &ConfirmDialog::CancelAction);
    m_Cancel->View()->SetActive(true);
}

void ConfirmDialog::CancelAction() {
    MessageDialog* base = Base();
    // OK and Cancel share this flag, so once either has closed the dialog the other is ignored.
    if (base->IsDead()) return;
    emit OnNegative();
    if (base->AutoDismiss) base->Dismiss();
}
