#include "scenes/welcome/welcome_manager.h"

#include "engine/core/wait.h"
#include "engine/engine.h"
#include "foundation/util/numbers.h"
#include "platform/messages.h"
#include "platform/openers/notices.h"
#include "platform/openers/privacy.h"
#include "platform/state/client.h"
#include "platform/state/managers.h"
#include "scenes/welcome/welcome_content.h"

REGISTER_QML_TYPE(WelcomeManager);

namespace {
constexpr double kSettleSeconds = 0.1;
constexpr double kExitToastSeconds = 1.5;
constexpr double kSecondPressSeconds = 1;
}  // namespace

void WelcomeManager::Awake() {
    Instance = this;
    BaseScene::Awake();
}

Task<> WelcomeManager::HttpLogin(LoginType loginType, WebForm form) {
    return OnHttpLogin ? OnHttpLogin(loginType, std::move(form)) : Task<>();
}

Task<> WelcomeManager::OnInitialize(std::any data, ProgressSink progress) {
    co_await BaseScene::OnInitialize(std::move(data), progress);
    const bool isLogout = YUtil::StrToB((*this)["isLogout"]);
    co_await m_Content->OnInitialize(this, isLogout || !UMO::g_isSingleAvailable);
    co_await LoadResourcesAsync(progress);
    co_await Delay(kSettleSeconds);
}

Task<> WelcomeManager::OnEnter() {
    co_await BaseScene::OnEnter();
    m_Content->OnEnter();
    UMO::g_Sound->PlayBGM();
    co_await UMO::CheckPrivacy(TopTransform());
    co_await UMO::ProcessNotice(TopTransform());
}

bool WelcomeManager::BackBtnAction() {
    if (BaseScene::BackBtnAction() || m_Content->GoBack()) return true;
    if (m_isConfirmToast) {
        Engine::Quit();
    } else {
        OfferExit();
    }
    return false;
}

Task<> WelcomeManager::OfferExit() {
    m_isConfirmToast = true;
    Global::ShowToast(TopTransform(), Global::MakeLangKey("UMOCommon", "ConfirmExit"), kExitToastSeconds);
    co_await UnscaledDelay(kSecondPressSeconds);
    m_isConfirmToast = false;
}
