#pragma once

#include "engine/view/picture.h"
#include "foundation/popup/alert_dialog.h"
#include "foundation/widgets/i_update_native_ui.h"
#include "foundation/widgets/y_button.h"

class YWebView;

/// Shows the privacy policy or the terms of use, and stores the player's acceptance.
class DocDialog : public Component, public IUpdateNativeUI {
    Q_OBJECT

public:
    /// True for the privacy policy, false for the terms of use.
    void InitDoc(bool bPrivacyAgree);
    void Show();
    void UpdateNativeUI() override;

    AlertDialog* Base() const { return GetComponent<AlertDialog>(); }

    /// Runs in the frame after the dialog's destruction.
    std::function<void()> onDismissed;

private:
    void OnDestroy() override;
    void OfferAcceptance(bool bPrivacyAgree);
    void OfferClosingOnly();
    void InitWebView(bool bPrivacyAgree);
    void InitConsent(bool bPrivacyAgree);

    VIEW_FIELD(Picture*, m_Title);
    VIEW_FIELD(Node*, goWebView);
    VIEW_FIELD(YButton*, m_Cancel);
    VIEW_FIELD(YButton*, m_AdPrivacy);
    VIEW_FIELD(YButton*, m_DoNotSell);
    YWebView* m_WebView = nullptr;
};
