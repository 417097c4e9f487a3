#pragma once

#include "engine/web/web_view.h"

/// A web view that can also show the pages that ship with the program.
class YWebView : public WebView {
    Q_OBJECT

public:
    /// Copies a packaged page to the cache folder and opens the copy. Throws when it can't be read or written.
    void LoadFile(const QString& filePath);
    /// Blob addresses are not supported: the content is ignored.
    void LoadBlobURL(const QString& /*content*/) {}
    /// Lays the page over a screen object, as it stands on the screen now.
    void FitTo(const Node* area);
};
