/*
 * Runs a sign-in on a browser page and checks the link that comes back. SignIn listens for deep
 * links and opens the page with the current session id. The link arrives from DeepLinks or through
 * the kit's proxy, and both ways lead to OnDeepLinkActivated, which compares the session.
 * OnSignInOAuthResult then ends the attempt and passes the result on.
 */
#include "services/signin/sign_in_oauth_manager.h"

#include <QStringDecoder>
#include <QUrl>
#include <QUuid>

#include "engine/core/frame_loop.h"
#include "engine/device/deep_links.h"
#include "foundation/config/json.h"
#include "foundation/util/base64.h"
#include "services/signin/sign_in_kits.h"

using Extensions::StringOrEmpty;
using SignInManager::Result;

namespace {

/// Brings the kit's answer to the main thread.
class SignInOAuthProxy : public BrowserKit::Callback {
public:
    static SignInOAuthProxy& Instance() {
        static SignInOAuthProxy instance;
        return instance;
    }

    void signInResult(int result, const QString& data) override {
        MainThread::Post([result = SignInManager::ToResult(result), data] {
            // Success means only that a link came back. The session check and the "result" inside
            // the link still decide the outcome.
            if (result == Result::Success) return SignInOAuthManager::OnDeepLinkActivated(data);
            SignInOAuthManager::OnSignInOAuthResult(result);
        });
    }
};

class SignInOAuthAndroid : public ISignIn {
public:
    Task<bool> Init(SignInParams /*mapParams*/) override {
        co_return Kit<BrowserKit>().Init(SignInOAuthProxy::Instance());
    }

    void SignIn(const SignInParams& mapParams) override {
        Kit<BrowserKit>().SignIn(mapParams.value("url"), mapParams.value("scheme"));
    }

    /// The login lives in the browser, out of our reach.
    void SignOut() override {}
};

/// All that keeps a forged link from signing the player in. QUuid draws from the system's secure random source.
QString NewSession() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

std::unique_ptr<ISignIn> s_Android;
QString s_strSession = NewSession();
QMetaObject::Connection s_DeepLinkNotice;

/// JSON null when the link can't be read.
Json ReadAnswer(const QString& link) {
    const QStringList pieces = link.split('?');
    if (pieces.size() != 2) return {};
    // The plus signs are replaced before the percent decoding, so a Base64 plus sent as %2B
    // survives, while a bare one turns into a space.
    const auto bytes = YUtil::FromBase64(QUrl::fromPercentEncoding(pieces[1].toUtf8().replace('+', ' ')));
    if (!bytes) return {};
    // A broken byte would reach the service as a different account name.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder does its work in this conversion to QString, so hasError() means something only
    // afterwards.
    const QString text = utf8(*bytes);
    return utf8.hasError() ? Json() : ParseJson(text).value_or(Json());
}

}  // namespace

void SignInOAuthManager::SignIn(SignInParams mapParams) {
    if (!s_Android) {
        s_Android = std::make_unique<SignInOAuthAndroid>();
        s_Android->Init({});
    }
    // Connected before the browser opens, so that an early link is not missed.
    s_DeepLinkNotice = QObject::connect(&DeepLinks::Instance(), &DeepLinks::Activated, OnDeepLinkActivated);
    mapParams["url"] += "&session=" + s_strSession;
    s_Android->SignIn(mapParams);
}

void SignInOAuthManager::OnDeepLinkActivated(const QString& url) {
    const Json answer = ReadAnswer(url);
    if (StringOrEmpty(answer, "session") != s_strSession) return OnSignInOAuthResult(Result::Error);
    SignInOAuthManager::OnSignInOAuthResult(SignInManager::ToResult(Extensions::SafeInt(answer, "result")),
                                            StringOrEmpty(answer, "data1"), StringOrEmpty(answer, "data2"),
                                            StringOrEmpty(answer, "data3"));
}

void SignInOAuthManager::OnSignInOAuthResult(Result result, const QString& data1, const QString& data2,
                                             const QString& data3) {
    // Disconnecting and renewing the session come before the callback, which may start another
    // sign-in at once. Done later, they would cut off the new attempt's link and change its
    // session id.
    QObject::disconnect(s_DeepLinkNotice);
    s_strSession = NewSession();
    SignInManager::OnSignInOAuthResult(result, data1, data2, data3);
}
