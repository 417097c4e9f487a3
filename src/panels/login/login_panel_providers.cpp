#include "engine/core/completion.h"
#include "engine/core/format.h"
#include "foundation/config/config.h"
#include "foundation/net/http_task.h"
#include "panels/login/login_panel.h"
#include "platform/messages.h"
#include "platform/state/addresses.h"
#include "platform/state/broadcast_data.h"
#include "platform/state/client.h"
#include "platform/state/language.h"
#include "platform/state/managers.h"
#include "scenes/welcome/welcome_manager.h"

namespace {

using SignInManager::Result;

struct Answer {
    Result result;
    QString id;
    /// Google's e-mail address, or Facebook's token.
    QString detail;
};

/// Makes a provider's callback awaitable. An answer that comes after the panel has gone reaches nobody.
template <class Request>
Task<Answer> Ask(Request request) {
    const Completion<Answer> answer;
    request([answer](Result result, const QString& id, const QString& detail, const auto&... /*rest*/) {
        answer.Set(Answer{result, id, detail});
    });
    return answer.AsTask();
}

Task<> Tell(const QString& key) { return Global::ShowMessage(nullptr, Global::MakeLangKey("UMOCommon", key)); }

/// In mainland China the providers are often out of reach, and the error says so.
QString ForCountry(const QString& key) { return Global::g_strCountry == "CN" ? key + "CN" : key; }

Task<> TellFailure(Result result, const QString& errorKey, const QString& unsupportedKey) {
    switch (result) {
        case Result::Error: return Tell(errorKey);
        case Result::ErrorUnsupported: return Tell(unsupportedKey);
        case Result::ErrorUninitialized: return Global::ShowMessage(nullptr, "Need init first");
        default: return {};
    }
}

WebForm AccountForm(const QString& account) {
    WebForm form;
    HttpTask::AddParam(form, "acc", account);
    return form;
}

SignInParams ApplePage() {
    const FormatArgs parts{UMO::g_strURLSignInAP, static_cast<int>(UMO::g_GameType),
                           static_cast<int>(Global::g_Language)};
    return {{"url", Format(u"{0}?g={1}&l={2}", parts)}, {"scheme", Config::Get("app_scheme")}};
}

}  // namespace

Task<> LoginPanel::GoogleBtnAction() {
    UMO::g_Sound->PlayOK();
    const BusyHold busy = co_await BeginAttempt();
    if (!busy) co_return;
    busy.ShowProgress();
    if (!co_await SignInManager::InitSignInGoogle(UMO::g_iGoogleSignInOption, Config::Get("gg_clientid_web"))) {
        co_return co_await Tell("ErrorGoogleLogin");
    }
    const Answer answer = co_await Ask(SignInManager::SignInWithGoogle);
    co_await SignInGoogleResult(answer.result, answer.id, answer.detail);
}

Task<> LoginPanel::SignInGoogleResult(Result result, QString id, QString email) {
    if (result != Result::Success) {
        const QString error = id == "NoCredential" ? "ErrorGoogleNoCredential" : ForCountry("ErrorGoogleLogin");
        return TellFailure(result, error, "ErrorGoogleUnsupported");
    }
    m_strLoginAcc = std::move(id);
    WebForm form = AccountForm(m_strLoginAcc);
    HttpTask::AddParam(form, "mail", email);
    return WelcomeManager::HttpLogin(LoginType::Google, std::move(form));
}

Task<> LoginPanel::FacebookBtnAction() {
    UMO::g_Sound->PlayOK();
    const BusyHold busy = co_await BeginAttempt();
    if (!busy) co_return;
    busy.ShowProgress();
    if (!co_await SignInManager::InitSignInFacebook()) co_return co_await Tell("ErrorFacebookLogin");
    const Answer answer = co_await Ask(SignInManager::SignInWithFacebook);
    co_await SignInFacebookResult(answer.result, answer.id);
}

Task<> LoginPanel::SignInFacebookResult(Result result, QString id) {
    m_strLoginAcc = std::move(id);
    if (result != Result::Success) {
        co_return co_await TellFailure(result, ForCountry("ErrorFacebookLogin"), "ErrorFacebookUnsupported");
    }
    const Answer answer = co_await Ask(SignInManager::FacebookBusinessToken);
    co_await BusinessTokenResult(answer.result, answer.id, answer.detail);
}

Task<> LoginPanel::BusinessTokenResult(Result result, QString id, QString token) {
    if (result == Result::Error) return Tell(ForCountry("ErrorFacebookLogin"));
    // Where no token is to be had, the bare Facebook id serves as the account.
    if (result == Result::Success) {
        m_strLoginAcc = id + '_' + Config::Get("fb_appid");
        m_strLoginData = std::move(token);
    }
    WebForm form = AccountForm(m_strLoginAcc);
    if (!m_strLoginData.isEmpty()) HttpTask::AddParam(form, "fbbztok", m_strLoginData);
    return WelcomeManager::HttpLogin(LoginType::Facebook, std::move(form));
}

Task<> LoginPanel::AppleBtnAction() {
    UMO::g_Sound->PlayOK();
    const BusyHold busy = co_await BeginAttempt();
    if (!busy) co_return;
    busy.ShowProgress();
    const Answer answer = co_await Ask(std::bind_front(SignInManager::SignInOAuth, ApplePage()));
    co_await SignInAppleResult(answer.result, answer.id);
}

Task<> LoginPanel::SignInAppleResult(Result result, QString id) {
    const QString error = ForCountry("ErrorAppleLogin");
    if (result != Result::Success) return TellFailure(result, error, error);
    m_strLoginAcc = std::move(id);
    return WelcomeManager::HttpLogin(LoginType::Apple, AccountForm(m_strLoginAcc));
}
