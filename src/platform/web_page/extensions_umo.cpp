/*
 * Sets up a web view so that each loaded page first runs the caller's callback, if there is one,
 * and is then asked for its user agent.
 */
#include "platform/web_page/extensions_umo.h"

#include "engine/web/web_view.h"

void ExtensionsUMO::InitUMO(WebView* webView, std::function<void()> onLoaded) {
    if (!webView) return;
    webView->Init({.onLoaded = [webView, onLoaded = std::move(onLoaded)](const QString& /*address*/) {
        if (onLoaded) onLoaded();
        AskUserAgent(webView);
    }});
}

void ExtensionsUMO::AskUserAgent(WebView* webView) {
    webView->EvaluateJS(WebView::MessageScript("'ua=' + navigator.userAgent"));
}
