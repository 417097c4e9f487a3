#pragma once

#include "foundation/popup/message_dialog.h"

/// Adds a Cancel button to the MessageDialog beside it. That one is the popup, so the back key gives neither answer.
class ConfirmDialog : public Component {
    Q_OBJECT

public:
    using Action = MessageDialog::Action;

    void InitConfirm(const QString& text, const Action& positiveAction, const Action& negativeAction);
    void InitConfirm(const QString& text, const FormatArgs& args, const Action& positiveAction,
                     const Action& negativeAction);
    void Show() { Base()->Show(); }

    MessageDialog* Base() const { return GetComponent<MessageDialog>(); }
    YButton* GetNegativeButton() const { return m_Cancel; }

signals:
    void OnNegative();

private:
    void CancelAction();

    VIEW_FIELD(YButton*, m_Cancel);
};
