/*
 * Takes the player away from the table, either by the exit button or by a kick. The button asks
 * for confirmation first, with a question that depends on what would be broken off; a kick shows
 * its reason instead. Outside single play both go through LeaveSeat before the scene changes, and
 * m_hasLeft then keeps a kick from being handled again.
 */
#include <algorithm>

#include "game/app_game_manager.h"
#include "platform/link/umo_instruction.h"
#include "platform/messages.h"
#include "platform/scene_switch.h"
#include "shell/game_state.h"

namespace {

/// What leaving now would mean. The values number the questions "GameConfirmExit1" to "GameConfirmExit3".
enum class Leaving { Freely = 1, DuringGame, BeforeRoundLimit };

constexpr int kEscapeType = 2;

struct Kick {
    int type;
    const char* message;
    /// The game in play may be finished first.
    bool waitsForScore;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*leave)();
};

constexpr std::array<Kick, 5> kKicks{{
    {2, "KickTimeout", false, UMO::ReplaceSceneLobby},
    {3, "KickMaintenance", true, [] { UMO::ReplaceSceneWelcome(false); }},
    {4, "KickPointNotEnoughSession", true, UMO::ReplaceSceneLobby},
    {5, "KickPointNotEnoughServer", true, [] { UMO::ReplaceSceneSelect(true); }},
    {6, "KickTimeout", false, UMO::ReplaceSceneLobby},
}};

Leaving LeavingARival(GameState state) {
    if (state != GameState::Score) return Leaving::DuringGame;
    const MySession& table = App::g_Table;
    // With a limit of 5, leaving the score at round 3 is early and at round 5 is free. A limit of
    // 0 means no limit.
    return table.iRoundLimit != 0 && table.iRound < table.iRoundLimit ? Leaving::BeforeRoundLimit : Leaving::Freely;
}

}  // namespace

Task<> AppGameManager::ExitBtnAction() {
    if (IsSceneBusy()) co_return;
    const auto isSeated = [this](int position) {
        return UMO::IsPlayer(App::g_Table.iAID[position]) && !m_Player[position].IsObserver;
    };
    const bool hasRival = !IsSingle && !App::g_isObserver && std::ranges::all_of(kSeats, isSeated);
    const Leaving leaving = hasRival ? LeavingARival(m_GameState) : Leaving::Freely;
    // The case is judged before the question, so the answer counts for the case the player was
    // asked about.
    if (co_await Confirm(Format(u"GameConfirmExit{0}", {int(leaving)}))) ExitGame(leaving != Leaving::Freely);
}

void AppGameManager::ExitGame(bool isEscape) {
    if (IsSingle) return UMO::ReplaceSceneSelect(false);
    if (isEscape) Write(UMOInstruction::GLOBAL_SINGLE_ESCAPETYPE, kEscapeType);
    LeaveSeat();
    UMO::ReplaceSceneLobby();
}

void AppGameManager::LeaveSeat() {
    m_isReadyToProcessInstruction = false;
    m_hasLeft = true;
    GiveUpTurn();
    Write(AppInstruction::GAME_BROADCAST_EXITTABLE);
}

Task<bool> AppGameManager::CheckExitGame() {
    // The score board's countdown can run out behind a kick's message.
    if (m_hasLeft) co_return true;
    const auto* kick = std::ranges::find(kKicks, m_iKickType, &Kick::type);
    // Type 3 during a game returns false and takes effect in a call made at the score; type 2
    // leaves at once. A type not in the table does nothing.
    if (kick == kKicks.end() || (kick->waitsForScore && m_GameState != GameState::Score)) co_return false;

    // The seat is given up before the message, not after the player has read it.
    LeaveSeat();
    co_await Global::ShowMessage(TopTransform(), Global::MakeLangKey(kick->message), {m_iKickPoint});
    kick->leave();
    co_return true;
}
