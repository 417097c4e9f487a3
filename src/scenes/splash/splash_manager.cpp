#include "scenes/splash/splash_manager.h"

#include "engine/core/completion.h"
#include "engine/core/wait.h"
#include "engine/device/build.h"
#include "engine/device/open_url.h"
#include "engine/engine.h"
#include "engine/view/screen.h"
#include "foundation/config/config.h"
#include "foundation/config/login_type.h"
#include "foundation/device/native_manager.h"
#include "foundation/util/time.h"
#include "platform/messages.h"
#include "platform/player/auto_login.h"
#include "platform/player/login_data.h"
#include "platform/scene_switch.h"
#include "platform/settings.h"
#include "platform/state/broadcast_data.h"
#include "platform/state/client.h"
#include "platform/state/device.h"
#include "platform/state/user.h"
#include "platform/web/http_task_umo.h"
#include "scenes/flows/accept_reply.h"
#include "scenes/splash/broadcast.h"
#include "services/ads/ad_manager.h"

namespace {

bool PrefersLevelPlay() {
    constexpr int kDeveloperScope = 2;
    using enum AdManager::AdType;
    return AdManager::PreferAdType == LevelPlay ||
           (AdManager::PreferAdType == Auto && Global::g_iAppSetScope != kDeveloperScope);
}

/// The broadcast's units stand between the two that are configured for the format.
QStringList AdmobUnits(const QString& format, const QStringList& extra) {
    return QStringList{Config::Get("admob_" + format + "_android")} + extra +
           QStringList{Config::Get("admob_" + format + "2_android")};
}

/// None unless the settings hold all that a login of that type needs.
std::optional<WebForm> StoredLoginForm(LoginType type) {
    const bool needsPassword = type == LoginType::Olbrisk;
    if (!needsPassword && type != LoginType::Code) return std::nullopt;
    const QString account = UMO::GetString("AutoLoginAcc");
    const QString password = UMO::GetString("AutoLoginPW");
    if (account.isEmpty() || (needsPassword && password.isEmpty())) return std::nullopt;

    WebForm form;
    HttpTask::AddParam(form, "lty", static_cast<int>(type));
    HttpTask::AddParam(form, "acc", account);
    if (needsPassword) HttpTask::AddParam(form, "pw", password);
    return form;
}

WebForm BroadcastForm() {
    WebForm form;
    HttpTask::AddParam(form, "v", UMO::g_strFullVersion);
    HttpTask::AddParam(form, "osn", NativeManager::GetOSName());
    HttpTask::AddParam(form, "scw", Screen::Instance().width());
    HttpTask::AddParam(form, "sch", Screen::Instance().height());
    HttpTask::AddParam(form, "tim", YUtil::CurrentTimeMillis());
    HttpTask::AddParam(form, "dbg", Build::IsDevelopment());
    return form;
}

}  // namespace

Task<> SplashManager::OnInitialize(std::any data, ProgressSink progress) {
    co_await BaseScene::OnInitialize(data, progress);
    m_ProgressBar->SetFillAmount(0.2);
    if (!co_await Init()) {
        SetEnabled(false);
        co_await Global::ShowMessage(TopTransform(), "Init error");
        Engine::Quit(EXIT_FAILURE);
        throw std::runtime_error("Init error");
    }
    if (UMO::GetInt64("FirstLaunch") == 0) UMO::SetInt64("FirstLaunch", YUtil::CurrentTimeMillis());
}

Task<> SplashManager::OnEnter() {
    co_await BaseScene::OnEnter();
    m_ProgressBar->SetFillAmount(0.3);
    co_await UMO::GetAppSet();
    m_ProgressBar->SetFillAmount(0.4);
    co_await HttpBroadcast();
    m_ProgressBar->SetFillAmount(0.6);
    co_await InitAd();
    m_ProgressBar->SetFillAmount(0.8);
    UpdateProperties();
    m_ProgressBar->SetFillAmount(0.9);
    co_await NextScene();
    m_ProgressBar->SetFillAmount(1);
}

Task<> SplashManager::HttpBroadcast() {
    const HttpResult reply = co_await HttpTaskUMO::PostURL("Common/Broadcast.php", BroadcastForm());
    // Playing without a network is normal, so that failure is not worth a message.
    if (!reply.IsSuccess || !co_await AcceptReply(reply, OnNegativeCode::Stay)) co_return;

    co_await StoreBroadcast(reply.JSON);
    ParseAppBroadcast(reply.JSON);
    if (Global::g_Update) co_return co_await OpenUpdate();
    for (const char* key : {"SingleWinPoint", "SingleLosePoint"}) {
        if (UMO::GetInt(key) < 0) UMO::SetInt(key, 0);
    }
}

Task<> SplashManager::OpenUpdate() {
    // A forced update can't be passed: its notice comes back for as long as the process lives.
    while (true) {
        co_await Global::ShowMessage(TopTransform(), Global::g_Update->strText);
        if (!Global::g_Update->isForce) co_return;
        OpenURL(Global::g_Update->strLink);
        Engine::Quit();
        co_await NextFrame();
    }
}

Task<bool> SplashManager::InitAd() {
    const Completion<bool> answer;
    const auto onDone = [answer](bool isReady) { answer.Set(isReady); };
    if (PrefersLevelPlay()) {
        AdManager::InitLevelPlay(Config::Get("is_appkey_android"), Config::Get("is_banner_android"),
                                 Config::Get("is_interstitial_android"), Config::Get("is_reward_android"), onDone);
    } else {
        AdManager::InitAdmob(Config::Get("admob_banner_android"),
                             AdmobUnits("interstitial", AdManager::InterstitialExtraID),
                             AdmobUnits("reward", AdManager::RewardExtraID), onDone);
    }
    return answer.AsTask();
}

Task<> SplashManager::NextScene() {
    // Without single play there is nothing to choose, so a stored login is tried until the service answers.
    while (!UMO::g_isSingleAvailable) {
        const auto type = static_cast<LoginType>(UMO::GetInt("AutoLoginType", -1));
        const std::optional<WebForm> form = StoredLoginForm(type);
        if (!form) break;

        const HttpResult reply = co_await HttpTaskUMO::PostURL("Common/Login.php", *form);
        if (!reply.IsSuccess) {
            co_await AcceptReply(reply);
            if (reply.IsUnconfigured) break;
        } else if (reply.Code == HttpResult::kSuccess) {
            UMO::FetchLoginData(reply.JSON);
            UMO::g_LoginType = type;
            co_return UMO::ReplaceSceneSelect(true);
        } else {
            UMO::ForgetAutoLogin();
            break;
        }
    }
    UMO::ReplaceSceneWelcome(false);
}
