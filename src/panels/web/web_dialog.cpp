/*
 * Shows a page in a web view that has to be fitted to its placeholder node by hand. This happens
 * once in InitWeb and again at the dialog's showing and dismissing updates, so the view follows
 * the dialog. InitWeb comes before Show, which needs the web view found there.
 */
#include "panels/web/web_dialog.h"

#include "engine/core/folders.h"
#include "engine/core/frame_loop.h"
#include "foundation/popup/alert_dialog.h"
#include "foundation/widgets/y_web_view.h"
#include "platform/state/managers.h"
#include "platform/web_page/extensions_umo.h"

REGISTER_QML_TYPE(WebDialog);

AlertDialog* WebDialog::Base() const { return GetComponent<AlertDialog>(); }

void WebDialog::InitWeb(const QString& url, bool isHTML) {
    Base()->Init();
    connect(Base(), &AlertDialog::OnUpdateShowing, this, &WebDialog::UpdateNativeUI);
    connect(Base(), &AlertDialog::OnUpdateDismissing, this, &WebDialog::UpdateNativeUI);
    connect(Base(), &AlertDialog::OnPositive, this, [] { UMO::g_Sound->PlayOK(); });

    m_WebView = goWebView->GetComponent<YWebView>();
    ExtensionsUMO::InitUMO(m_WebView);
    isHTML ? m_WebView->LoadHTML(url, Folders::StreamingAssets()) : m_WebView->LoadURL(url);
    UpdateNativeUI();
    m_WebView->SetTextZoom(100);
    m_WebView->SetMixedContentMode(WebView::Compatibility);
}

void WebDialog::Show() {
    m_WebView->SetVisibility(true);
    Base()->Show();
}

void WebDialog::UpdateNativeUI() {
    // The updates are connected before m_WebView is set, hence the test.
    if (m_WebView) m_WebView->FitTo(goWebView);
}

void WebDialog::OnDestroy() {
    // Posting keeps the callback, which is optional, out of the destruction itself.
    if (onDismissed) MainThread::Post(onDismissed);
}
