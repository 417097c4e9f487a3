/*
 * Keeps what a web view should show and how, and opens the browser page only once the view is both
 * visible and has content. Settings made before that are stored and applied when the page opens;
 * later ones go straight to it. The page's signals come back through Report to the callbacks given
 * to Init.
 */
#include "engine/web/web_view.h"

#include "engine/core/log.h"
#include "engine/view/screen.h"
#include "engine/web/browser_page.h"

namespace {

/// Messages from the page travel as console lines that begin with this.
constexpr QLatin1StringView kMessagePrefix("to-app:");
/// Canvas units are small: the usual 16-pixel text of a page would look tiny beside the interface's.
constexpr qreal kPageZoom = 1.35;

// A replacement counts only for pages opened after it is set.
WebPage::Factory s_MakePage = &BrowserPage::Make;

}  // namespace

void WebView::SetPageFactory(WebPage::Factory factory) { s_MakePage = std::move(factory); }

QString WebView::MessageScript(const QString& expression) {
    // The brackets keep an expression such as a conditional whole when it is joined to the prefix.
    return QString("console.info('%1' + (%2))").arg(kMessagePrefix, expression);
}

void WebView::Init(Callbacks callbacks) { m_Callbacks = std::move(callbacks); }

void WebView::LoadURL(const QString& address) {
    const QUrl url(address.trimmed());
    if (url.isValid() && (url.scheme() == "http" || url.scheme() == "https")) {
        Load({url});
    } else {
        // The blank page replaces the earlier content, so a refused address doesn't leave the old
        // page showing.
        Load({QUrl("about:blank")});
        Report(&Callbacks::onError, "Not a web address: " + address);
    }
}

void WebView::LoadHTML(const QString& html, const QString& base) {
    // A Qt resource path such as ":/pages" becomes "qrc:/pages/". The closing slash makes relative
    // links count from inside that folder.
    Load({QUrl(base.startsWith(':') ? "qrc" + base + '/' : base), html});
}

void WebView::Load(WebContent content) {
    m_Content = std::move(content);
    m_Page ? m_Page->Load(*m_Content) : OpenPage();
}

void WebView::EvaluateJS(const QString& script) {
    // Without a page the script is dropped, not kept for later.
    if (m_Page) m_Page->Evaluate(script);
}

void WebView::GoBack() {
    if (CanGoBack()) m_Page->Go(-1);
}

void WebView::SetVisibility(bool visible) {
    m_isVisible = visible;
    m_Page ? m_Page->SetActive(visible) : OpenPage();
}

// The margins count from the window's edges, but the page is placed inside the view, so the gap
// between the two is converted to the view's units. If a view 400 units wide covers 800 pixels, a
// gap of 100 pixels becomes 50 units. The vertical gaps use the same ratio. A negative inset lets
// the page reach beyond the view.
void WebView::SetMargins(QMargins margins) {
    const QRectF own = View()->mapRectToScene(View()->boundingRect());
    const QRectF wanted = QRect({}, Screen::Instance().size()).marginsRemoved(margins);
    // Margins are whole pixels. Their rounding must not make the page lay itself out anew on each step of a tween.
    const auto inset = [&](qreal pixels) {
        return std::abs(pixels) <= 1 || own.isEmpty() ? 0 : pixels * View()->width() / own.width();
    };
    m_Insets = {inset(wanted.left() - own.left()), inset(wanted.top() - own.top()), inset(own.right() - wanted.right()),
                inset(own.bottom() - wanted.bottom())};
    PlacePage();
}

void WebView::SetTextZoom(int percent) {
    m_iTextZoom = percent;
    ConfigurePage();
}

void WebView::SetMixedContentMode(int mode) {
    m_iMixedContent = mode;
    ConfigurePage();
}

void WebView::OpenPage() {
    if (!m_isVisible || !m_Content || View()->IsDestroyed()) return;
    m_Page = s_MakePage(View());
    // The content is kept, so the next Load or SetVisibility tries again.
    if (!m_Page) return Report(&Callbacks::onError, "The browser could not be started");

    const auto forward = [this](auto signal, Callbacks::Callback Callbacks::* which) {
        connect(m_Page, signal, this, [this, which](const QString& text) { Report(which, text); });
    };
    forward(&WebPage::started, &Callbacks::onStarted);
    forward(&WebPage::loaded, &Callbacks::onLoaded);
    forward(&WebPage::failed, &Callbacks::onError);
    forward(&WebPage::refused, &Callbacks::onHttpError);
    connect(m_Page, &WebPage::consoleLine, this, [this](const QString& line) {
        // Other console lines are ignored. "to-app:ready" is reported as "ready".
        if (line.startsWith(kMessagePrefix)) Report(&Callbacks::onMessage, line.sliced(kMessagePrefix.size()));
    });
    // The signals are connected and the page is placed and configured before it loads, so that no
    // early signal is missed and the first layout has the right size and zoom.
    PlacePage();
    ConfigurePage();
    m_Page->Load(*m_Content);
}

void WebView::PlacePage() {
    if (!m_Page) return;
    const QRectF area = View()->boundingRect().marginsRemoved(m_Insets);
    m_Page->setPosition(area.topLeft());
    m_Page->setSize(area.size());
}

void WebView::ConfigurePage() {
    // A text zoom of 80 percent gives 1.08.
    if (m_Page) m_Page->Configure(kPageZoom * m_iTextZoom / 100, m_iMixedContent == AlwaysAllow);
}

void WebView::Report(Callbacks::Callback Callbacks::* which, const QString& text) const {
    if (!m_Callbacks || !(*m_Callbacks.*which) || !View() || View()->IsDestroyed()) return;
    Guarded([&] { (*m_Callbacks.*which)(text); });
}
