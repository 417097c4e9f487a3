/*
 * Gives scenes their common life cycle, busy state, back button and fitting to the screen. The
 * On... methods set the flags that BackBtnAction checks, and the busy methods pair a flag with a
 * progress popup. Update runs the rest: it compares the screen with the last known one, starts a
 * viewport update if it differs, and then handles the Escape key.
 */
#include "scenes/base/base_scene.h"

#include "engine/core/frame_loop.h"
#include "engine/core/wait.h"
#include "engine/engine.h"
#include "engine/scene/navigator.h"
#include "engine/view/screen.h"
#include "foundation/config/lib_config.h"
#include "foundation/popup/alert_manager.h"
#include "foundation/popup/i_back.h"
#include "foundation/popup/progress.h"
#include "foundation/text/y_util_localization.h"
#include "foundation/widgets/i_update_native_ui.h"
#include "platform/messages.h"
#include "platform/state/screen_roots.h"
#include "scenes/screen_fit/aspect_ratio_enforcer.h"
#include "scenes/screen_fit/screen_policy.h"
#include "services/ads/ad_manager.h"

REGISTER_QML_TYPE(BaseScene);

// Null while the active entry point is not a BaseScene.
BaseScene* BaseScene::Current() { return qobject_cast<BaseScene*>(Navigator::Instance().ActiveEntryPoint()); }

void BaseScene::Awake() {
    const Screen* screen = &Screen::Instance();
    FrameLoop::Instance().SetTargetFrameRate(ScreenPolicy::FrameRateFor(screen->RefreshRate()));
    m_TopTransform = Global::FindTopRoot();
    m_GameTransform = View()->Find("2DCamera/Layer2D/LayerGame");

    // The size may be the same after a return to the app, in which case FollowScreen would do
    // nothing, so resuming and regaining focus update the viewport directly.
    connect(screen, &Screen::ApplicationPause, this, [this](bool isPaused) {
        if (!isPaused) UpdateCameraViewport();
    });
    connect(screen, &Screen::ApplicationFocus, this, [this](bool hasFocus) {
        if (hasFocus) UpdateCameraViewport();
    });
    connect(&Engine::Instance(), &Engine::ApplicationQuit, this, &AdManager::OnApplicationQuit);
}

Task<> BaseScene::OnInitialize(std::any data, ProgressSink /*progress*/) {
    // The pointer form of any_cast gives null for other data instead of throwing. The scene then
    // has no values: reading yields an empty string and SetValue does nothing.
    if (const auto* sceneData = std::any_cast<SceneData>(&data)) m_SceneData = sceneData->Data();
    return {};
}

Task<> BaseScene::OnEnter() {
    m_isSceneStarted = true;
    return {};
}

Task<> BaseScene::OnExit() {
    m_isSceneDead = true;
    return {};
}

Task<> BaseScene::OnFinalize() {
    AlertManager::Clear();
    return {};
}

Task<bool> BaseScene::Init() { co_return false; }

Task<> BaseScene::LoadResourcesAsync(ProgressSink progress) {
    progress(0.3f);
    YUtilLocalization::LoadStringsAsync(Global::FindBottomRoot());
    progress(0.5f);
    YUtilLocalization::LoadAssetsAsync(Global::FindBottomRoot());
    progress(1);
    return {};
}

QString BaseScene::operator[](const QString& key) const { return m_SceneData ? m_SceneData->value(key) : ""; }

void BaseScene::SetValue(const QString& key, const QString& value) {
    if (m_SceneData) m_SceneData->insert(key, value);
}

bool BaseScene::IsSceneBusy() const { return !IsSceneReady() || IsProgressShown() || m_isSceneBusy; }

void BaseScene::SetSceneBusy(bool isBusy) {
    m_isSceneBusy = isBusy;
    // Counts every change, also one that sets the same value again, so a ticket belongs to one
    // call only.
    ++m_iBusyTicket;
}

// Gives an empty hold if the scene is busy, whereas HoldBusy takes over without asking.
BusyHold BaseScene::TryBusy(Overlay overlay) { return IsSceneBusy() ? BusyHold() : HoldBusy(overlay); }

BusyHold BaseScene::HoldBusy(Overlay overlay) {
    SetSceneBusy(true);
    // The ticket is read after SetSceneBusy has raised it. If it was 4, the hold gets 5, and a
    // later change makes it 6, which shows that the hold is no longer the current one.
    BusyHold hold(this, m_iBusyTicket);
    hold.ShowProgress(overlay);
    return hold;
}

void BaseScene::EndBusy() {
    DismissProgress();
    SetSceneBusy(false);
}

// The view can be destroyed while m_Progress still points to the popup, so the pointer alone does
// not prove that it is shown.
bool BaseScene::IsProgressShown() const { return m_Progress && !m_Progress->View()->IsDestroyed(); }

void BaseScene::ShowProgress(bool isNoMask) {
    // One popup at a time: while one is shown, a second call changes nothing, not even the mask.
    if (!IsProgressShown()) m_Progress = Global::ShowProgress(m_TopTransform, isNoMask);
}

void BaseScene::DismissProgress() {
    if (IsProgressShown()) m_Progress->Dismiss();
    m_Progress = nullptr;
}

void BaseScene::Update() {
    FollowScreen();
    if (Screen::Instance().WentDown(Qt::Key_Escape)) BackBtnAction();
}

// Returns false only if a running scene has nothing to close. A scene that is leaving or has not
// started swallows the key.
bool BaseScene::BackBtnAction() {
    if (m_isSceneDead) return true;
    // A scene may ask something on its way in and count as started only once it has the answer. The popup closes as
    // a tap would close it, or a player with only a keyboard could never get in.
    if (!AlertManager::isEmpty()) {
        AlertManager::DismissLast();
        return true;
    }
    if (!m_isSceneStarted) return true;
    // The newest lies on top, and that is the one a player means.
    const QList<IBack*> open = FindAll<IBack>();
    if (!open.isEmpty()) open.last()->GoBack();
    return !open.isEmpty();
}

void BaseScene::FollowScreen() {
    const Screen& screen = Screen::Instance();
    const bool isResized = screen.size() != QSize(m_iLastScreenWidth, m_iLastScreenHeight);
    if (!isResized && screen.CurrentOrientation() == m_LastOrientation) return;

    m_iLastScreenWidth = screen.width();
    m_iLastScreenHeight = screen.height();
    if (isResized) ScreenPolicy::ChooseOrientation(screen.size());
    // Read again after ChooseOrientation, which may have changed it; an older value would look
    // like another turn of the screen on the next frame.
    m_LastOrientation = screen.CurrentOrientation();
    YLibConfig::g_ContentViewSize = screen.size();
    UpdateCameraViewport();
}

Task<> BaseScene::UpdateCameraViewport() {
    ScreenPolicy::UpdateWindowInsets();
    co_await EndOfFrame();

    const Insets banner = AdManager::GetAdInsets();
    // The paddings are set before AdjustCameraViewport, and even without an enforcer. The native
    // UI hosts come last, a frame after the camera was adjusted, or at once if there was nothing
    // to adjust.
    AspectRatioEnforcer::PaddingTop = banner.top;
    AspectRatioEnforcer::PaddingBottom = banner.bottom;
    if (auto* enforcer = AspectRatioEnforcer::OfMainCamera(); enforcer && enforcer->IsEnabled()) {
        enforcer->AdjustCameraViewport();
        co_await NextFrame();
    }
    for (IUpdateNativeUI* host : FindAll<IUpdateNativeUI>()) host->UpdateNativeUI();
}
