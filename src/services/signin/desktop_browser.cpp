#include <QEvent>
#include <QUrl>

#include "engine/core/wait.h"
#include "engine/device/deep_links.h"
#include "engine/device/open_url.h"
#include "engine/engine.h"
#include "engine/view/screen.h"
#include "services/signin/sign_in_kits.h"

namespace {

constexpr int kCancelled = 0;
constexpr int kFailed = -1;
/// A browser may hand the focus back a little before it has run the link's handler.
constexpr double kSecondsToWaitForLink = 4;

/// A desktop browser does not say that its page was closed. So the sign-in counts as given up when the player is back
/// at the window and no link follows. The watch ends itself then, or at the first link.
class ReturnWatch : public QObject {
public:
    explicit ReturnWatch(BrowserKit::Callback& callback) : QObject(&Engine::Instance()), m_Callback(callback) {
        connect(&DeepLinks::Instance(), &DeepLinks::Activated, this, &ReturnWatch::End);
        connect(&Screen::Instance(), &Screen::ApplicationFocus, this, &ReturnWatch::SetPlayerBack);
        Screen::Instance().installEventFilter(this);
    }

private:
    /// When no browser came up the window never loses the focus; a click or a key is the way out of that.
    bool eventFilter(QObject* /*window*/, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) SetPlayerBack(true);
        return false;
    }

    void SetPlayerBack(bool isBack) {
        if (!isBack) {
            m_GivingUp.Cancel();
        } else if (!m_GivingUp.IsPending()) {
            m_GivingUp = GiveUpSoon();
        }
    }

    Task<> GiveUpSoon() {
        co_await UnscaledDelay(kSecondsToWaitForLink);
        m_Callback.signInResult(kCancelled, {});
        End();
    }

    void End() {
        m_GivingUp.Cancel();
        Engine::DeleteAfterFrame(this);
    }

    BrowserKit::Callback& m_Callback;
    Task<> m_GivingUp;
};

/// Without a configured page, the address is nothing but its query.
bool IsWebPage(const QUrl& url) { return (url.scheme() == "https" || url.scheme() == "http") && !url.host().isEmpty(); }

}  // namespace

bool BrowserKit::Init(Callback& callback) {
    m_Callback = &callback;
    return true;
}

// The desktop itself knows which program a scheme belongs to: see scripts/register-links.
void BrowserKit::SignIn(const QString& url, const QString& /*scheme*/) {
    // Listening anew puts back the socket of the data folder, should it have gone.
    if (IsWebPage(QUrl(url)) && DeepLinks::Instance().Listen() && OpenURL(url)) {
        new ReturnWatch(*m_Callback);
    } else {
        m_Callback->signInResult(kFailed, {});
    }
}
