/*
 * Shows a web page inside an alert dialog and logs the page's events. InitKOL takes over the text,
 * the address and the lock, and must come before Start, which sets up the web view and loads that
 * address. UpdateNativeUI fits the view to its frame again while the dialog is showing or
 * dismissing.
 */
#include "platform/web_page/kol.h"

#include "engine/core/wait.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/widgets/y_web_view.h"
#include "platform/state/broadcast_data.h"
#include "platform/web_page/extensions_umo.h"

REGISTER_QML_TYPE(KOL);

namespace {

// Keeps the pointer and not a copy of the text, so the event name must be a literal or outlive the
// callback.
WebView::Callbacks::Callback Logger(const char* event) {
    return [event](const QString& message) { qDebug("%s[%s]", event, qUtf8Printable(message)); };
}

}  // namespace

void KOL::InitKOL(KOLData& data, bool isSkipDelay, std::function<void()> onClose) {
    Init();
    m_Text->SetText(data.strText);
    m_strURL = data.strContent;
    m_isSkipDelay = isSkipDelay || data.iCloseDelay == 0;
    connect(this, &AlertDialog::OnPositive, this, &SoundManager::ConfirmSound);
    if (onClose) connect(this, &AlertDialog::OnPositive, this, std::move(onClose));
    // With a delay of 5 and no skip, OK is locked here and opens 5 seconds after OnReady, not
    // after this call. With a delay of 0 it stays open and isShown is left as it was.
    if (!m_isSkipDelay) {
        data.isShown = true;
        GetPositiveButton()->SetInteractable(false);
        connect(this, &AlertDialog::OnReady, this, [this, seconds = data.iCloseDelay] { UnlockAfter(seconds); });
    }
    connect(this, &AlertDialog::OnUpdateShowing, this, &KOL::UpdateNativeUI);
    connect(this, &AlertDialog::OnUpdateDismissing, this, &KOL::UpdateNativeUI);
}

Task<> KOL::UnlockAfter(int seconds) {
    co_await Delay(seconds);
    GetPositiveButton()->SetInteractable(true);
}

void KOL::Start() {
    m_WebView = goWebView->GetComponent<YWebView>();
    const auto onLoaded = [this](const QString& address) {
        Logger("Loaded")(address);
        ExtensionsUMO::AskUserAgent(m_WebView);
    };
    // The callbacks go in before LoadURL, so that they catch the load's first events.
    m_WebView->Init({.onMessage = Logger("Message"),
                     .onError = Logger("Error"),
                     .onHttpError = Logger("HttpError"),
                     .onStarted = Logger("Started"),
                     .onLoaded = onLoaded});
    UpdateNativeUI();
    m_WebView->SetTextZoom(100);
    m_WebView->SetMixedContentMode(WebView::Compatibility);
    m_WebView->SetVisibility(true);
    m_WebView->LoadURL(m_strURL);
}

void KOL::UpdateNativeUI() {
    // Null until Start has set it, whereas the signals are connected earlier, in InitKOL.
    if (m_WebView) m_WebView->FitTo(goWebView);
}
