#pragma once

#include <functional>

class WebView;

namespace ExtensionsUMO {

/// The set-up that the dialogs' web views share: silent, with `onLoaded` after every page load. Does nothing for none.
void InitUMO(WebView* webView, std::function<void()> onLoaded = {});

/// Has the page send "ua=" and its user agent to the view's message callback.
void AskUserAgent(WebView* webView);

}  // namespace ExtensionsUMO
