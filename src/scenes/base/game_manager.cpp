/*
 * Ties a game scene to its banner advert, its server link and the back key. IsAdShowing records
 * that a banner is wanted; the load callback tests it again, because the answer may come after
 * HideBanner. A loaded banner switches the camera's enforcer on and refits the viewport, and
 * hiding it ends with the enforcer off and the cameras back on the whole screen.
 */
#include "scenes/base/game_manager.h"

#include "engine/view/camera.h"
#include "foundation/widgets/y_util_ui.h"
#include "platform/link/umo_server.h"
#include "platform/scene_switch.h"
#include "scenes/screen_fit/aspect_ratio_enforcer.h"
#include "services/ads/ad_manager.h"

REGISTER_QML_TYPE(GameManager);

void GameManager::Awake() {
    Instance = this;
    BaseScene::Awake();
}

void GameManager::OnEnable() {
    connect(UMOServer::Events(), &ServerEvents::OnClose, this, &GameManager::OnGSDisconnected);
}

void GameManager::OnDisable() {
    disconnect(UMOServer::Events(), &ServerEvents::OnClose, this, &GameManager::OnGSDisconnected);
}

void GameManager::OnDestroy() { Destroy(m_BGCamera); }

Task<> GameManager::OnInitialize(std::any data, ProgressSink progress) {
    co_await BaseScene::OnInitialize(data, progress);
    co_await LoadResourcesAsync(progress);
}

bool GameManager::BackBtnAction() { return BaseScene::BackBtnAction() || IsSceneBusy(); }

void GameManager::OnGSDisconnected() { UMO::ReplaceSceneSelect(true); }

void GameManager::ShowBanner() {
    // Sets the flag and tests its old value in one step, so repeated calls before HideBanner
    // request a single banner.
    if (std::exchange(IsAdShowing, true)) return;
    // Made for the first banner and kept for later ones, until OnDestroy.
    if (!m_BGCamera) m_BGCamera = YUtilUI::CreateBGCamera();
    AdManager::CreateBanner(AdManager::BannerPosition::Top, [scene = QPointer(this)](bool isLoaded) {
        if (isLoaded && scene && scene->IsAdShowing) scene->OnAdShown();
    });
}

void GameManager::HideBanner() {
    if (!std::exchange(IsAdShowing, false)) return;
    AdManager::DestroyBanner();
    OnAdHiden();
}

void GameManager::OnAdShown() {
    if (auto* enforcer = AspectRatioEnforcer::OfMainCamera()) enforcer->SetEnabled(true);
    UpdateCameraViewport();
}

void GameManager::OnAdHiden() {
    UpdateCameraViewport();
    if (auto* enforcer = AspectRatioEnforcer::OfMainCamera()) enforcer->SetEnabled(false);
    // The overlay cameras were shrunk with the main one.
    Camera* main = Camera::Main();
    for (Camera* camera : QList{main} + main->Stack) camera->SetViewport(Camera::kWholeScreen);
}
