/*
 * Prepares a dialog around a web view that shows one of two documents in the current language.
 * InitDoc must run before Show, because it looks up the web view that Show makes visible. It
 * offers acceptance, or only closing if the document is already accepted, and reveals at most one
 * consent control. While the dialog slides, its update signals keep the web view fitted to its
 * place.
 */
#include "panels/documents/doc_dialog.h"

#include "engine/core/frame_loop.h"
#include "foundation/text/extensions_localization.h"
#include "foundation/widgets/y_web_view.h"
#include "platform/openers/privacy.h"
#include "platform/settings.h"
#include "platform/state/broadcast_data.h"
#include "platform/state/language.h"
#include "platform/state/managers.h"
#include "platform/web_page/extensions_umo.h"
#include "services/consent/google_ump_manager.h"

REGISTER_QML_TYPE(DocDialog);

using ExtensionsLocalization::SetLocalizedImage;

void DocDialog::InitDoc(bool bPrivacyAgree) {
    Base()->Init();
    connect(Base(), &AlertDialog::OnUpdateShowing, this, &DocDialog::UpdateNativeUI);
    connect(Base(), &AlertDialog::OnUpdateDismissing, this, &DocDialog::UpdateNativeUI);
    connect(Base(), &AlertDialog::OnPositive, this, [] { UMO::g_Sound->PlayOK(); });
    SetLocalizedImage(m_Title, "Alert", bPrivacyAgree ? "TermsPrivacy" : "TermsAgreement");

    UMO::IsAccepted(bPrivacyAgree) ? OfferClosingOnly() : OfferAcceptance(bPrivacyAgree);
    InitWebView(bPrivacyAgree);
    InitConsent(bPrivacyAgree);
}

void DocDialog::OfferAcceptance(bool bPrivacyAgree) {
    // A second handler on this signal, beside the one in InitDoc that only plays the sound. An
    // already accepted document never gets it, so its OK button stores nothing again.
    connect(Base(), &AlertDialog::OnPositive, this, [bPrivacyAgree] { UMO::Accept(bPrivacyAgree); });
    connect(m_Cancel, &YButton::OnClick, this, [this] {
        UMO::g_Sound->PlayCancel();
        Base()->Dismiss();
    });
}

void DocDialog::OfferClosingOnly() {
    const YButton* ok = Base()->GetPositiveButton();
    SetLocalizedImage(ok->GetNormalImage(), "Alert", "OK1");
    SetLocalizedImage(ok->GetPressedImage(), "Alert", "OK2");
    ok->View()->SetAnchoredX(0);
    m_Cancel->View()->SetActive(false);
}

void DocDialog::InitWebView(bool bPrivacyAgree) {
    m_WebView = goWebView->GetComponent<YWebView>();
    ExtensionsUMO::InitUMO(m_WebView);
    const QString document = bPrivacyAgree ? "privacy" : "agreement";
    try {
        // The language's number is part of the file name: the privacy policy in language 2 is
        // "privacy2.html".
        m_WebView->LoadFile(document + QString::number(static_cast<int>(Global::g_Language)) + ".html");
    } catch (const std::runtime_error& error) {
        // The page stays empty. The dialog must still open, or nothing could ever be accepted.
        qWarning("%s", error.what());
    }
    // The first fit is made by hand, as no slide has signalled yet.
    UpdateNativeUI();
    m_WebView->SetTextZoom(100);
    m_WebView->SetMixedContentMode(WebView::Compatibility);
}

void DocDialog::InitConsent(bool bPrivacyAgree) {
    // In the US the opt-out switch comes with either document; elsewhere the ad privacy button
    // comes with the privacy policy alone, and only when the manager wants it shown.
    if (Global::g_strCountry == "US") {
        m_DoNotSell->View()->SetActive(true);
        // Set before the handler is connected, so that showing the stored choice cannot play the
        // sound or write it back.
        m_DoNotSell->SetChecked(GoogleUMPManager::IsCCPAOptOut());
        connect(m_DoNotSell, &YButton::OnSwitch, this, [](bool isOptOut) {
            UMO::g_Sound->PlayOK();
            GoogleUMPManager::SetCCPAOptOut(isOptOut);
        });
    } else if (bPrivacyAgree && GoogleUMPManager::ShouldShowPrivacyButton()) {
        m_AdPrivacy->View()->SetActive(true);
        connect(m_AdPrivacy, &YButton::OnClick, this, [] {
            UMO::g_Sound->PlayOK();
            GoogleUMPManager::ShowPrivacySettings();
        });
    }
}

void DocDialog::Show() {
    m_WebView->SetVisibility(true);
    Base()->Show();
}

void DocDialog::UpdateNativeUI() {
    // There is no web view to fit until InitWebView has run.
    if (m_WebView) m_WebView->FitTo(goWebView);
}

void DocDialog::OnDestroy() {
    // Moved out because the callback must outlive this component; an empty one is not posted.
    if (onDismissed) MainThread::Post(std::move(onDismissed));
}
