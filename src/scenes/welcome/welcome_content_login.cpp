#include "foundation/config/config.h"
#include "panels/login/login_panel.h"
#include "platform/player/auto_login.h"
#include "platform/player/login_data.h"
#include "platform/scene_switch.h"
#include "platform/settings.h"
#include "platform/state/broadcast_data.h"
#include "platform/state/user.h"
#include "platform/web/http_task_umo.h"
#include "scenes/flows/accept_reply.h"
#include "scenes/welcome/welcome_content.h"
#include "scenes/welcome/welcome_manager.h"
#include "services/signin/sign_in_manager.h"

namespace {
constexpr qint64 kLoginRefused = 1001;
}

Task<> WelcomeContent::SignOut() {
    if (UMO::g_LoginType == LoginType::Google) {
        co_await SignInManager::InitSignInGoogle(UMO::g_iGoogleSignInOption, Config::Get("gg_clientid_web"));
        SignInManager::SignOutFromGoogle();
    } else if (UMO::g_LoginType == LoginType::Facebook) {
        co_await SignInManager::InitSignInFacebook();
        SignInManager::SignOutFromFacebook();
    }
    UMO::g_LoginType = LoginType::None;
    UMO::ForgetAutoLogin();
}

bool WelcomeContent::CheckAutoLogin() {
    const auto type = static_cast<LoginType>(UMO::GetInt("AutoLoginType", -1));
    const QString account = UMO::GetString("AutoLoginAcc");
    if (type <= LoginType::None || account.isEmpty()) return false;

    WebForm form;
    HttpTask::AddParam(form, "acc", account);
    if (type == LoginType::Facebook) {
        const QString token = UMO::GetString("AutoLoginBZToken");
        if (!token.isEmpty()) HttpTask::AddParam(form, "fbbztok", token);
    } else if (type == LoginType::Olbrisk) {
        const QString password = UMO::GetString("AutoLoginPW");
        if (password.isEmpty()) return false;
        HttpTask::AddParam(form, "pw", password);
    }
    HttpLogin(type, std::move(form));
    return true;
}

Task<> WelcomeContent::HttpLogin(LoginType loginType, WebForm form) {
    BusyHold busy = Scene->HoldBusy(Overlay::Dimmed);
    HttpTask::AddParam(form, "lty", loginType);
    const HttpResult reply = co_await HttpTaskUMO::PostURL("Common/Login.php", std::move(form));

    // A network failure says nothing against the stored credentials, so they stay for the next try.
    const bool isRejected = reply.IsSuccess && reply.Code != HttpResult::kSuccess;
    if (isRejected) {
        if (reply.Code == kLoginRefused && m_LoginPanel) m_LoginPanel->OnLoginFailed(loginType);
        UMO::ForgetAutoLogin();
    }
    if (!co_await AcceptReply(reply, OnNegativeCode::Stay)) {
        busy.Release();
        if (isRejected && !m_isLoginMode) OnlineBtnAction();
        co_return;
    }

    UMO::g_LoginType = loginType;
    if (m_LoginPanel) m_LoginPanel->OnLoginSuccess(loginType);
    UMO::FetchLoginData(reply.JSON);
    busy.KeepUntilAnswered();
    UMO::ReplaceSceneSelect(true);
}
