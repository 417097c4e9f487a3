/*
 * Binds the lobby's content to the life cycle of its scene and turns an unused back key into a
 * logout.
 */
#include "scenes/lobby/lobby_manager.h"

#include "engine/core/wait.h"
#include "platform/link/umo_server.h"

REGISTER_QML_TYPE(LobbyManager);

void LobbyManager::Awake() {
    Instance = this;
    BaseScene::Awake();
}

Task<> LobbyManager::OnInitialize(std::any data, ProgressSink progress) {
    constexpr double kSettleSeconds = 0.1;
    co_await BaseScene::OnInitialize(data, progress);
    m_Content->OnInitialize();
    co_await LoadResourcesAsync(progress);
    co_await Delay(kSettleSeconds);
}

Task<> LobbyManager::OnEnter() {
    connect(m_Content->Back(), &YButton::OnClick, this, &LobbyManager::BackBtnAction);
    co_await m_Content->OnEnter();
    // Entered last, because the scene must not count as started before the content's own entry has
    // completed.
    co_await BaseScene::OnEnter();
}

bool LobbyManager::BackBtnAction() {
    if (BaseScene::BackBtnAction() || m_Content->GoBack() || IsSceneBusy()) return true;
    // The overlay also makes the scene busy, so another press during the logout stops at the test
    // above.
    ShowProgress(false);
    UMOServer::LogoutServer();
    return false;
}
