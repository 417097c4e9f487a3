#pragma once

#include "engine/view/label.h"
#include "foundation/popup/alert_dialog.h"
#include "foundation/widgets/i_update_native_ui.h"

class YWebView;
struct KOLData;

/// A popup with a promotional web page, whose OK button can stay locked for some seconds.
class KOL : public AlertDialog, public IUpdateNativeUI {
    Q_OBJECT

public:
    /// Takes the place of Init. Marks `data` as shown if the lock applies. `onClose` runs for OK, not for the back key.
    void InitKOL(KOLData& data, bool isSkipDelay, std::function<void()> onClose);
    void UpdateNativeUI() override;

protected:
    void Start() override;

private:
    Task<> UnlockAfter(int seconds);

    VIEW_FIELD(Node*, goWebView);
    VIEW_FIELD(Label*, m_Text);
    YWebView* m_WebView = nullptr;
    QString m_strURL;
    bool m_isSkipDelay = false;
};
