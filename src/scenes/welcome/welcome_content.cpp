#include "scenes/welcome/welcome_content.h"

#include "panels/menu/menu_panel.h"
#include "platform/decor.h"
#include "platform/messages.h"
#include "platform/openers/menu.h"
#include "platform/openers/privacy.h"
#include "platform/scene_switch.h"
#include "platform/state/addresses.h"
#include "platform/state/client.h"
#include "platform/state/managers.h"
#include "platform/web/http_task_umo.h"
#include "scenes/flows/accept_reply.h"
#include "scenes/welcome/welcome_manager.h"

REGISTER_QML_TYPE(WelcomeContent);

namespace {
constexpr double kToastSeconds = 1.5;
}

void WelcomeContent::OnEnable() { WelcomeManager::OnHttpLogin = std::bind_front(&WelcomeContent::HttpLogin, this); }

void WelcomeContent::OnDisable() { WelcomeManager::OnHttpLogin = nullptr; }

Task<> WelcomeContent::OnInitialize(WelcomeManager* manager, bool isLogout) {
    Scene = manager;
    SetUpStage();
    if (isLogout) co_await SignOut();
    UMO::SetBG();
    m_Version->SetText("Ver." + UMO::g_strFullVersion);

    if (!UMO::g_isSingleAvailable) co_return co_await SetUpOnlineOnly();
    for (Node* face : std::as_const(m_Face)) UMO::RunWelcomeBtnAction(View(), face);
}

void WelcomeContent::OnEnter() {
    connect(m_Menu, &YButton::OnClick, this, &WelcomeContent::MenuBtnAction);
    connect(m_More, &YButton::OnClick, this, &WelcomeContent::MoreGamesAction);
    connect(m_Online, &YButton::OnClick, this, &WelcomeContent::OnlineBtnAction);
    connect(m_Single, &YButton::OnClick, this, &WelcomeContent::SingleBtnAction);
    connect(m_Return, &YButton::OnClick, this, &WelcomeContent::ReturnBtnAction);
}

bool WelcomeContent::GoBack() {
    if (!UMO::g_isSingleAvailable || !m_isLoginMode) return false;
    ReturnBtnAction();
    return true;
}

void WelcomeContent::MenuBtnAction() {
    UMO::g_Sound->PlayOK();
    if (m_MenuPanel) return;
    using enum MenuType;
    m_MenuPanel = UMO::ShowMenu(Scene->TopTransform(),
                                {Music, Sound, News, Service, Language, Transfer, Privacy, Agreement, Exit});
}

void WelcomeContent::MoreGamesAction() {
    UMO::g_Sound->PlayOK();
    UMO::OpenMoreGames();
    if (UMO::g_strURLMoreGames.isEmpty()) {
        Global::ShowToast(Scene->TopTransform(), Global::MakeLangKey("WelcomeNoMore"), kToastSeconds);
    }
}

Task<> WelcomeContent::OnlineBtnAction() {
    UMO::g_Sound->PlayOK();
    const BusyHold busy = Scene->TryBusy();
    if (!busy || !co_await UMO::CheckPrivacy(Scene->TopTransform())) co_return;
    // Without a service every way of logging in would fail, so the player hears so now, not after filling in a form.
    if (!HttpTaskUMO::HasService()) {
        co_await AcceptReply(HttpResult{.IsUnconfigured = true});
        co_return;
    }
    // Either takes the hold over.
    if (!CheckAutoLogin()) ShowLoginPanel();
}

Task<> WelcomeContent::SingleBtnAction() {
    UMO::g_Sound->PlayOK();
    BusyHold busy = Scene->TryBusy();
    if (!busy || !co_await UMO::CheckPrivacy(Scene->TopTransform())) co_return;
    busy.KeepUntilAnswered();
    UMO::ReplaceSceneSelect(false);
}
