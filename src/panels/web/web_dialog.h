#pragma once

#include <functional>

#include "engine/view/component.h"
#include "foundation/widgets/i_update_native_ui.h"

class AlertDialog;
class YWebView;

/// A web page with an OK button.
class WebDialog : public Component, public IUpdateNativeUI {
    Q_OBJECT

public:
    /// With `isHTML`, `url` is the page's own text, whose links count from the packaged pages.
    void InitWeb(const QString& url, bool isHTML);
    void Show();
    void UpdateNativeUI() override;

    AlertDialog* Base() const;

    /// Runs in the frame after the dialog's destruction.
    std::function<void()> onDismissed;

protected:
    void OnDestroy() override;

private:
    VIEW_FIELD(Node*, goWebView);
    YWebView* m_WebView = nullptr;
};
