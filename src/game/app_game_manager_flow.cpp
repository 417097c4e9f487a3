/*
 * Carries a game from its start through the result and the score to the next one, and clears the
 * table in between. GameStart fills the counters, GameFinish ends play and shows the winner, and
 * ShowScore books the points. After a win the score stays up until the table moves on, while a
 * draw resets and continues by itself. Interrupt also resets, then either waits for the other
 * player or shows the restart.
 */
#include "engine/core/wait.h"
#include "foundation/util/saturate.h"
#include "game/app_game_manager.h"
#include "game/score/game_result.h"
#include "platform/link/umo_server.h"
#include "platform/player/single_player.h"
#include "platform/state/language.h"
#include "platform/store_notice.h"
#include "shell/game_state.h"
#include "shell/items/items.h"

namespace {

constexpr double kRefillTime = 0.2;
// Lies outside the two seats 0 and 1, so comparisons of a seat with the own position fail for an
// observer.
constexpr int kObserverPosition = 2;
constexpr int kScoreColumns = 5;
constexpr int kPointChangeColumn = 3;

/// Why the table reports that it is ready.
enum ReadyKind { kAfterScore, kAfterInterrupt };

/// The winning position; none for a draw, whose winner field means nothing.
std::optional<int> ReadWinner(const GameFields& fields) {
    return fields.Bool(0) ? std::nullopt : std::optional(fields.Seat(1));
}

QString ResultAnimation(int winner, int winColor) {
    QString outcome = winner == UMO::g_iPosition ? "win" : "lose";
    // Observers and battles have no winning or losing side on this screen, so the winner's colour
    // picks the animation. Black with language number 1 gives "Result_SpectatorB_1".
    if (App::g_isObserver || App::g_isBattle) outcome = winColor == Piece::ColorBlack ? "SpectatorB" : "SpectatorR";
    return Format(u"Result_{0}_{1}", {outcome, static_cast<int>(Global::g_Language)});
}

}  // namespace

void AppGameManager::GameStart() {
    // A score still on show has to be closed before the new game overwrites the state.
    if (m_GameState == GameState::Score) OnNextGame();
    if (IsSingle) {
        CheckBanner();
        CheckInterstitialHighPrice();
        // In these two cases there is no duel to show who moves first.
        if (App::g_isBattle) {
            ShowOffenseIcon(0);
        } else if (App::IsItemEnabled(DefineApp::kCounterattack)) {
            ShowOffenseIcon(1);
        }
    } else {
        for (const int position : kSeats) {
            const PlayerData* player = OnlinePlayer(position);
            // Without player data the points fall to 0 and do not keep the last occupant's value.
            App::g_Table.iPoint[position] = player ? player->iPoint : 0;
            UpdatePlayerInfo(position);
        }
    }
    ResetCountDown();
    m_iThinkingTimeCounter.fill(m_iThinkingTimeLimit);
    for (const int position : kSeats) UpdateCounters(position);
    DisableAllBtn();
    m_GameState = GameState::Game;
}

Task<> AppGameManager::GameFinish(GameFields fields) {
    const std::optional<int> winner = ReadWinner(fields);
    // A freeze left standing would hold the next countdown at its first number.
    m_isTimeFreezed = false;
    GiveUpTurn();
    ClosePrompts();
    ShowArrow(-1);
    // Stands before the return for a draw, so drawn rounds count towards the round limit too.
    ++App::g_Table.iRound;
    if (!winner) co_return;

    const auto hold = HoldInstructions();
    co_await m_GameResult->ShowResult(ResultAnimation(*winner, m_iColor[*winner]));
}

Task<> AppGameManager::ShowScore(GameFields fields) {
    const std::optional<int> winner = ReadWinner(fields);
    PerSeat<std::array<int, kScoreColumns>> score{};
    // Fields 0 and 1 hold the winner. Fields 2 to 6 are the row of position 0, and 7 to 11 that of
    // position 1.
    for (int field = 2; auto& row : score) {
        for (int& value : row) value = fields.Int(field++);
    }

    for (const int position : kSeats) {
        int& points = App::g_Table.iPoint[position];
        // Added in 64 bits, because 2,000,000,000 + 500,000,000 would overflow an int before
        // Saturate could limit it.
        points = YUtil::Saturate(qint64{points} + score[position][kPointChangeColumn]);
    }
    // Set before the waits below, so that ChangeTableState and CheckExitGame see the score state
    // while the board is up.
    m_GameState = GameState::Score;
    const auto hold = HoldInstructions();
    // Returns with the state still Score, which is what GameStart and ChangeTableState look for
    // when they call OnNextGame.
    if (winner) co_return co_await m_GameResult->ShowScore(*winner, m_iColor[*winner], score);

    if (!App::g_isObserver) Write(AppInstruction::GAME_SINGLE_REPORTREADY, kAfterScore, UMO::g_iPosition);
    co_await m_GameResult->ShowDrawGame();
    // On this device the next game waits, as a countdown would, until the player has read why the last was not kept.
    if (IsSingle) co_await WaitUntil([] { return !Global::IsTellingRefusedWrite(); });
    ResetGame();
    m_GameState = GameState::Game;
}

void AppGameManager::Interrupt(const GameFields& fields) {
    const int position = fields.Int(4);
    if (App::g_isObserver) {
        UMO::g_iPosition = kObserverPosition;
    } else if (const int mine = App::GetIDPos(UMO::g_iUserID); IsSeat(mine)) {
        UMO::g_iPosition = mine;
        // The auto switch is stored by position, so its display is refreshed once the position is
        // known.
        UpdateMyAutoInfo();
    }
    ShowArrow(-1);
    ResetGame();

    if (!App::g_isObserver) Write(AppInstruction::GAME_SINGLE_REPORTREADY, kAfterInterrupt, UMO::g_iPosition);
    // The position named in the message waits, and the others, observers included, get the restart
    // display.
    if (position == UMO::g_iPosition) {
        m_WaitOther->SetActive(true);
    } else {
        ShowRestart();
    }
}

Task<> AppGameManager::ShowRestart() {
    const auto hold = HoldInstructions();
    co_await m_Restart->Show();
}

/// The colours and the auto-play switches are kept.
void AppGameManager::ResetGame() {
    m_GameResult->Hide();
    ClosePrompts();
    GiveUpTurn();
    m_isQuitEatSent = false;
    m_isContinuousEat = false;
    m_isTimeFreezed = false;
    m_llGameStartStamp = 0;
    m_iDrawGameRefusedCounter = 0;
    m_Chase = {};
    CleanTable();
    ClearPieces();
    for (const int position : kSeats) ResetPlayer(position);

    // Both limits stay at -1 until a snapshot brings real values.
    m_iToSameTargetLimit = -1;
    m_iToContinuousMoveLimit = -1;
    UpdateForbiddenInfo();
}

void AppGameManager::ResetPlayer(int position) {
    if (IsSingle && !App::g_isBattle) {
        // Outside single play the points are left alone here; GameStart and ShowScore look after
        // them.
        App::g_Table.iPoint[position] = UMO::GetSinglePoint(App::g_Table.iAID[position], 0, true);
    }
    // Comes before UpdateLife, so that the bar refills to the value after the reset.
    m_Player[position].ResetGame();
    UpdateLife(position, kRefillTime);
    UpdatePlayerInfo(position);

    m_isThinkingTime[position] = false;
    m_iThinkingTimeCounter[position] = m_iThinkingTimeLimit;
    m_iNoPlayCounter[position] = 0;
    UpdateCounters(position);

    // Icons and colour badges go by seat, but the last-move marker goes by position.
    const int seat = App::PosToSeat(position);
    m_PlayOrder[seat]->SetActive(false);
    m_Color[seat]->SetVisible(false);
    m_LastPiece[position]->SetVisible(false);
}
