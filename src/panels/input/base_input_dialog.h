#pragma once

#include "engine/view/label.h"
#include "foundation/popup/base_alert.h"
#include "foundation/widgets/y_button.h"

/// A popup that asks for one line. Its buttons and keys still act while it closes, so the answer is only final at
/// OnDismiss.
class BaseInputDialog : public BaseAlert {
    Q_OBJECT

public:
    /// Both texts are shown as they are.
    void Init(const QString& title, const QString& memo);
    void Show() override;
    void Dismiss() override { ScaleOut(m_PanelRT); }

    void OKBtnAction();
    void CancelBtnAction();

    bool Canceled = false;
    /// No text until OK is pressed.
    QString Result;

protected:
    using BaseAlert::Init;

    virtual QString EnteredText() const = 0;
    /// Enter is OK, and Escape is Cancel.
    void Update() override;

private:
    VIEW_FIELD(Node*, m_PanelRT);
    VIEW_FIELD(Label*, m_Title);
    VIEW_FIELD(Label*, m_Memo);
    VIEW_FIELD(YButton*, m_OK);
    VIEW_FIELD(YButton*, m_Cancel);
};
