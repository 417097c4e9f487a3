/*
 * Handles draw offers and surrenders, from the player's confirmation to the reaction at the table.
 * An offer freezes the board of the player who made it until RespondDrawGame brings the answer,
 * while the opponent gets a question with a countdown. A surrender gives up the turn at once and
 * is then shown to everyone. Handlers that show a banner for an incoming request hold the
 * instruction queue meanwhile.
 */
#include "engine/core/wait.h"
#include "game/app_game_manager.h"
#include "game/banners/draw_game.h"
#include "game/banners/surrender.h"
#include "game/duel/decide_offense.h"
#include "shell/app_sound.h"
#include "shell/game_state.h"

namespace {

constexpr int kDecline = 0;
constexpr int kAccept = 1;
constexpr double kSurrenderSeconds = 1.5;

}  // namespace

Task<> AppGameManager::RequestDrawGameAction() {
    if (co_await Confirm("GameConfirmDraw")) RequestDrawGameImpl();
}

void AppGameManager::RequestDrawGameImpl() {
    // The turn may have passed, or the game ended, while the question was open.
    if (!m_isMyTurn || m_GameState != GameState::Game) return;
    DisableAllBtn();
    // The turn is kept, but OnBoardTouched refuses taps while this is set. A refusal lifts it in
    // RespondDrawGame.
    m_isTimeFreezed = true;
    // Inside a chain no tap could select the piece again, should the offer be declined.
    if (!m_isContinuousEat) ClearSelection();
    Write(AppInstruction::GAME_BROADCAST_REQUESTDRAWGAME, UMO::g_iPosition);
    m_DrawGame2->Show(m_iColor[UMO::g_iPosition]);
}

Task<> AppGameManager::RequestDrawGame(GameFields fields) {
    const int position = fields.Seat(0);
    // The player who made the offer already sees the waiting banner from RequestDrawGameImpl.
    if (position == UMO::g_iPosition) co_return;

    const auto hold = HoldInstructions();
    // An observer sees that an offer is pending but gets no question to answer.
    if (App::g_isObserver) co_return co_await m_DrawGame2->Show(m_iColor[position]);
    co_await m_DrawGame1->Show(m_iColor[position]);
    // Silence counts as a refusal after half the usual time: 30 seconds for a turn leave 15 for
    // the answer. The clock starts only when the banner has fully appeared.
    StartCountdown(App::g_Table.iAutoPlayTime / 2, [this] { RespondDrawGameAction(kDecline); });
}

void AppGameManager::OnAcceptDrawGame() {
    m_Sound->PlayOK();
    RespondDrawGameAction(kAccept);
}

void AppGameManager::OnDeclineDrawGame() {
    m_Sound->PlayOK();
    RespondDrawGameAction(kDecline);
}

Task<> AppGameManager::RespondDrawGameAction(int responding) {
    // Before the fade, or time could run out during it and answer a second time.
    ResetCountDown();
    co_await m_DrawGame1->Hide();
    DisableAllBtn();
    Write(AppInstruction::GAME_BROADCAST_RESPONDDRAWGAME, UMO::g_iPosition, responding);
}

void AppGameManager::RespondDrawGame(const GameFields& fields) {
    const int position = fields.Seat(0);
    const bool isAccepted = fields.Int(1) != kDecline;
    m_DrawGame2->Hide();
    // Past this point there is only the player whose offer was refused. After an acceptance the
    // board stays frozen.
    if (App::g_isObserver || position == UMO::g_iPosition || isAccepted) return;

    m_isTimeFreezed = false;
    ++m_iDrawGameRefusedCounter;
    CheckBtnEnable();
    // Sending the offer switched all buttons off; quitting comes back only if a chain was under
    // way.
    m_QuitEatBtn->SetInteractable(m_isContinuousEat);
}

Task<> AppGameManager::RequestLoseAction() {
    if (co_await Confirm("GameConfirmLose")) RequestLoseImpl();
}

void AppGameManager::RequestLoseImpl() {
    // Checked again because the game went on while the confirmation was open.
    if (!m_isMyTurn || m_GameState != GameState::Game) return;
    GiveUpTurn();
    Write(AppInstruction::GAME_BROADCAST_REQUESTLOSE, UMO::g_iPosition);
}

Task<> AppGameManager::RequestLose(GameFields fields) {
    const int position = fields.Seat(0);
    const auto hold = HoldInstructions();
    co_await m_Surrender->Show(m_iColor[position]);
    co_await Delay(kSurrenderSeconds);
    co_await m_Surrender->Hide();
}

void AppGameManager::ClosePrompts() {
    m_DrawGame1->Hide();
    m_DrawGame2->Hide();
    m_DecideOffense->View()->SetActive(false);
}
