#pragma once

#include "foundation/popup/base_alert.h"
#include "foundation/widgets/y_button.h"

/// A popup with an OK button, whose panel scales in and out.
class AlertDialog : public BaseAlert {
    Q_OBJECT

public:
    void Init() override;
    void Show() override;
    void Dismiss() override;

    /// None when the template has no OK button.
    YButton* GetPositiveButton() const { return m_OK; }

    /// An answer closes the dialog. Init turns it on.
    bool AutoDismiss = false;

signals:
    void OnPositive();
    /// The opening animation has ended.
    void OnReady();
    void OnUpdateShowing();
    void OnUpdateDismissing();

protected:
    Picture* GetBG() const { return m_BG; }

private:
    void OKAction();

    VIEW_FIELD(Picture*, m_BG);
    OPTIONAL_FIELD(YButton*, m_OK, nullptr);
};
