/*
 * Runs the role stage: the sweeping lights, the player's figure, its reactions to taps and the
 * speech bubble. A change of role passes from OnRoleChanged through SetupRole to the RoleShown
 * signal, and m_iCurrentRole keeps a figure that already stands there from being built again.
 */
#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "engine/tween/tweens.h"
#include "panels/widgets/user_icon.h"
#include "platform/player/avatars.h"
#include "platform/roles/umo_role.h"
#include "platform/settings.h"
#include "platform/state/broadcast_data.h"
#include "platform/state/user.h"
#include "scenes/select/select_content.h"

namespace {

using Action = UMORole::Action;

constexpr QPointF kRolePosition{-419, -319};
constexpr int kTapsPerMood = 5;
constexpr double kSweepSeconds = 2;
constexpr double kSayFadeSeconds = 0.2;
constexpr double kSaySeconds = 5;

void Sweep(Node* light, double toDegrees) {
    // Swings to the angle and back without end, four seconds for the round trip.
    Tweens::Rotate(light, toDegrees, kSweepSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
}

Action RandomMood() {
    // The upper bound is exclusive, so the + 1 lets Wait be drawn as well. Whatever the
    // enumeration holds between Happy and Wait can be played.
    return static_cast<Action>(Random::Range(static_cast<int>(Action::Happy), static_cast<int>(Action::Wait) + 1));
}

}  // namespace

void SelectContent::StartStageLights() {
    Sweep(m_StageLightL1, -30);
    Sweep(m_StageLightL2, 70);
    Sweep(m_StageLightR1, 30);
    Sweep(m_StageLightR2, -70);
}

void SelectContent::SetupRole(int role) {
    if (role == m_iCurrentRole) {
        // The player may have uploaded a new picture.
        if (role == UMORole::IdUpload) UMO::SetRoleIcon(m_Role->GetUploadIconImage(), role, UMO::g_iUserID);
        return;
    }
    if (m_Role) Destroy(m_Role->View());
    m_Role = UMO::MakeRole(m_LayerRole, role, UMO::g_iUserID);
    // A figure that could not be made is recorded as no role, so the next call tries again instead
    // of returning early.
    m_iCurrentRole = m_Role ? role : kNoRole;
    if (m_Role) m_Role->View()->SetAnchoredPosition(kRolePosition);
}

void SelectContent::OnRoleChanged(int role) {
    if (role == UMO::g_iRole && role != UMORole::IdUpload) return;
    // The id may be replaced here, so the steps below read the global and not the argument.
    UMO::g_iRole = UMO::EnsureRoleID(role);
    if (!Scene()->IsOnline) UMO::SetInt("SingleRole", UMO::g_iRole);
    m_Icon->SetIcon(UMO::g_iRole, UMO::g_iUserID);
    SetupRole(UMO::g_iRole);
    emit RoleShown();
}

void SelectContent::RoleBtnAction() {
    if (!m_Role) return;
    // Four taps count 1 to 4 and play Tap; the fifth wraps to 0 and plays a random mood.
    m_iRoleTapCount = (m_iRoleTapCount + 1) % kTapsPerMood;
    m_Role->PlayAction(m_iRoleTapCount == 0 ? RandomMood() : Action::Tap, false);
}

Task<> SelectContent::ShowSayText() {
    while (!UMO::g_lstSayText.isEmpty()) {
        // Three texts show in the order 1, 2, 0. The loop condition also keeps this from dividing
        // by zero.
        m_iSayTextIndex = (m_iSayTextIndex + 1) % static_cast<int>(UMO::g_lstSayText.size());
        m_SayText->SetText(UMO::g_lstSayText[m_iSayTextIndex]);
        co_await Tweens::Fade(m_SayText, 1, kSayFadeSeconds).From(0).SetEase(Ease::Linear);
        co_await Delay(kSaySeconds);
    }
}
