#include "engine/tween/tweens.h"
#include "foundation/util/random.h"
#include "foundation/widgets/sibling_index_manager.h"
#include "panels/login/login_panel.h"
#include "platform/player/avatars.h"
#include "platform/popups.h"
#include "platform/roles/umo_role.h"
#include "platform/state/broadcast_data.h"
#include "platform/state/client.h"
#include "platform/state/screen_roots.h"
#include "scenes/welcome/welcome_content.h"
#include "scenes/welcome/welcome_manager.h"

namespace {

constexpr double kMoveSeconds = 0.5;
/// A fade takes this much of a move's time.
constexpr double kFadeShare = 0.6;
constexpr double kRoleStagger = 0.1;
constexpr double kRoleStartScale = 0.3;
/// The figures before this one look proud when they are in the mood, the others happy.
constexpr int kFirstHappyRole = 3;
constexpr int kTableIndex = 3;
constexpr int kTitleIndex = 7;

// Where things stand in login mode.
constexpr double kPanelX = 393;
constexpr QPointF kLogoPosition{-256, -232};
constexpr double kLogoScale = 0.9;

void Stack(const Node* node, int index) { node->GetComponent<SiblingIndexManager>()->Index = index; }

}  // namespace

void WelcomeContent::SetUpStage() {
    m_LogoRoleInfo = MakeLogoRoles(UMO::g_strWelcomeRole);
    for (int k = 0; k < kLogoRoleCount; ++k) {
        const LogoRoleInfo& info = m_LogoRoleInfo[k];
        m_Role[k] = UMO::MakeRole(m_LogoRT, info.iRole, 0);
        if (!m_Role[k]) continue;
        Node* figure = m_Role[k]->View();
        figure->SetActive(false);
        figure->SetPin(Node::Bottom);
        figure->SetAnchoredPosition({info.fShiftX, info.fShiftY});
        figure->SetAngle(info.iAngle);
        Stack(figure, kTableIndex + info.iZOrder);
    }
    Stack(m_Table, kTableIndex);
    Stack(m_LogoRT->Find("Title"), kTitleIndex);
    SiblingIndexManager::UpdateForParent(m_LogoRT, false);

    m_LogoPos = m_LogoRT->AnchoredPosition();
    m_MorePos = m_More->View()->AnchoredPosition();
    m_OnlinePos = m_Online->View()->AnchoredPosition();
    m_SinglePos = m_Single->View()->AnchoredPosition();
    m_ReturnPos = m_Return->View()->AnchoredPosition();
}

Task<> WelcomeContent::SetUpOnlineOnly() {
    for (const YButton* button : {m_Online, m_Single, m_Return}) button->View()->SetActive(false);
    co_await ShowLoginPanel();
    if (!m_LoginPanel) co_return;
    const Node* panel = m_LoginPanel->View();
    const double panelLeft = panel->AnchoredPosition().x() - panel->width() / 2;
    m_Version->SetAnchoredX(panelLeft - ScreenSize().width() / 2);
}

QSizeF WelcomeContent::ScreenSize() const { return Scene->TopTransform()->size(); }

double WelcomeContent::PanelOffScreenX() const { return (m_LoginPanel->View()->width() + ScreenSize().width()) / 2; }

void WelcomeContent::LoadLoginPanel() {
    m_LoginPanel = Popups::Create<LoginPanel>("LoginPanel", UMO::GetContentRT("Welcome"), &LoginPanel::Init);
    if (m_LoginPanel) m_LoginPanel->View()->SetAnchoredPosition({PanelOffScreenX(), 0});
}

Task<> WelcomeContent::ShowLoginPanel() {
    const BusyHold busy = Scene->HoldBusy();
    m_isLoginMode = true;
    if (!m_LoginPanel) LoadLoginPanel();

    const double seconds = UMO::g_isSingleAvailable ? kMoveSeconds : 0;
    const Tween motion = Tween::Sequence(View());
    if (m_LoginPanel) motion.Insert(0, Tweens::MoveX(m_LoginPanel->View(), kPanelX, seconds));
    motion.Insert(0, Tweens::Move(m_LogoRT, kLogoPosition, seconds));
    motion.Insert(0, Tweens::Scale(m_LogoRT, kLogoScale, seconds));
    m_Table->SetActive(true);
    motion.Insert(0, Tweens::Fade(m_Table, 1, kFadeShare * seconds).From(0));
    for (int k = 0; k < kLogoRoleCount; ++k) {
        if (m_Role[k]) motion.Insert((kLogoRoleCount - k) * kRoleStagger, PopUpRole(k, seconds));
    }
    if (UMO::g_isSingleAvailable) motion.Insert(0, SlideButtonsAway(seconds));
    co_await motion;
}

Tween WelcomeContent::PopUpRole(int index, double seconds) {
    using enum UMORole::Action;
    UMORole* role = m_Role[index];
    role->View()->SetActive(true);
    role->PlayAction(YUtil::RandBool() ? Normal : index < kFirstHappyRole ? Pride : Happy, true);
    const Tween grow = Tweens::Scale(role->View(), m_LogoRoleInfo[index].fScale, seconds);
    return Tween::Sequence(View())
        .Append(role->DOFadeIn(kFadeShare * seconds))
        .Join(grow.From(kRoleStartScale).SetEase(Ease::OutElastic));
}

// A button that has slid off the screen is also hidden, so that a window that grows does not bring it back.
Tween WelcomeContent::SlideButtonsAway(double seconds) {
    const double halfScreen = ScreenSize().height() / 2;
    const Tween slide = Tween::Sequence(View()).Append(Tweens::MoveY(m_More->View(), halfScreen, seconds));
    for (Node* button : {m_Online->View(), m_Single->View()}) {
        slide.Join(Tweens::MoveY(button, -(button->height() / 2 + halfScreen), seconds));
    }
    m_Return->View()->SetActive(true);
    slide.Join(Tweens::MoveY(m_Return->View(), -m_ReturnPos.y(), seconds).SetEase(Ease::OutBack));
    return slide.AppendCallback([this] { SetHomeButtonsActive(false); });
}

Tween WelcomeContent::SlideButtonsHome() {
    SetHomeButtonsActive(true);
    return Tween::Sequence(View())
        .Append(Tweens::Move(m_More->View(), m_MorePos, kMoveSeconds).SetEase(Ease::OutBack))
        .Join(Tweens::Move(m_Online->View(), m_OnlinePos, kMoveSeconds).SetEase(Ease::OutBack))
        .Join(Tweens::Move(m_Single->View(), m_SinglePos, kMoveSeconds).SetEase(Ease::OutBack))
        .Join(Tweens::Move(m_Return->View(), m_ReturnPos, kMoveSeconds))
        .AppendCallback([this] { m_Return->View()->SetActive(false); });
}

void WelcomeContent::SetHomeButtonsActive(bool active) {
    for (const YButton* button : {m_More, m_Online, m_Single}) button->View()->SetActive(active);
}

Task<> WelcomeContent::ReturnBtnAction() {
    const BusyHold busy = Scene->TryBusy();
    if (!busy) co_return;
    m_isLoginMode = false;

    const Tween motion = Tween::Sequence(View());
    const auto vanish = [&](Node* node, const Tween& fade) {
        motion.Insert(0, fade).InsertCallback(kFadeShare * kMoveSeconds, [node] { node->SetActive(false); });
    };
    motion.Insert(0, Tweens::Move(m_LogoRT, m_LogoPos, kMoveSeconds));
    motion.Insert(0, Tweens::Scale(m_LogoRT, 1, kMoveSeconds));
    vanish(m_Table, Tweens::Fade(m_Table, 0, kFadeShare * kMoveSeconds).From(1));
    for (UMORole* role : m_Role) {
        if (role) vanish(role->View(), role->DOFadeOut(kFadeShare * kMoveSeconds));
    }
    motion.Insert(0, SlideButtonsHome());
    if (m_LoginPanel) motion.Insert(0, Tweens::MoveX(m_LoginPanel->View(), PanelOffScreenX(), kMoveSeconds));
    co_await motion;
    if (m_LoginPanel) Destroy(std::exchange(m_LoginPanel, nullptr)->View());
}
