#pragma once

#include <QMargins>

#include "engine/view/component.h"
#include "engine/web/web_page.h"

/// Shows web pages over its screen object, and moves, scales and fades with it. It starts hidden, and the browser is
/// not started before there is something to show and the view is made visible.
class WebView : public Component {
    Q_OBJECT

public:
    /// Any may be left out.
    struct Callbacks {
        using Callback = std::function<void(const QString&)>;
        /// From a script that MessageScript wrote.
        Callback onMessage;
        Callback onError;
        Callback onHttpError;
        Callback onStarted;
        Callback onLoaded;
    };

    /// What a secure page may load from insecure addresses. The last two both leave that to the browser's judgement.
    enum MixedContent { AlwaysAllow, NeverAllow, Compatibility };

    /// Puts something else in the browser's place.
    static void SetPageFactory(WebPage::Factory factory);
    /// A script that hands the value of `expression` to `onMessage`.
    static QString MessageScript(const QString& expression);

    void Init(Callbacks callbacks);

    /// Web addresses only: they come from outside, so anything else is reported to `onError`.
    void LoadURL(const QString& address);
    /// `base` is an address, or the folder Folders::StreamingAssets().
    void LoadHTML(const QString& html, const QString& base = {});
    void EvaluateJS(const QString& script);

    bool CanGoBack() const { return m_Page && m_Page->CanGo(-1); }
    bool CanGoForward() const { return m_Page && m_Page->CanGo(1); }
    void GoBack();

    void SetVisibility(bool visible);
    /// Places the page by its distances from the window's edges, in pixels.
    void SetMargins(QMargins margins);
    void SetTextZoom(int percent);
    void SetMixedContentMode(int mode);

    /// What was asked for last, and what shows it: none until the view is first visible.
    const std::optional<WebContent>& Content() const { return m_Content; }
    WebPage* Page() const { return m_Page; }

protected:
    void Load(WebContent content);
    void LateUpdate() override { PlacePage(); }

private:
    void OpenPage();
    void PlacePage();
    void ConfigurePage();
    void Report(Callbacks::Callback Callbacks::* which, const QString& text) const;

    std::optional<Callbacks> m_Callbacks;
    std::optional<WebContent> m_Content;
    QPointer<WebPage> m_Page;
    bool m_isVisible = false;
    /// From the screen object's edges to the page's, in canvas units.
    QMarginsF m_Insets;
    int m_iTextZoom = 100;
    int m_iMixedContent = NeverAllow;
};
