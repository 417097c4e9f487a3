/*
 * Decides whether a game has ended, settles the points and empties the table for the next game.
 * CheckFinish looks for a winner first and for a draw second, then calls Finish and CleanTable in
 * that order, because Finish still reads the hands, lives and request flags that the cleaning
 * wipes.
 */
#include "foundation/store/transaction.h"
#include "foundation/util/time.h"
#include "platform/player/single_player.h"
#include "rules/referee/dc_core.h"
#include "shell/game_state.h"
#include "shell/items/items.h"

using enum AppInstruction;

namespace {

constexpr int kPiecesPerSide = Piece::kSetSize / kSeatCount;

/// The most that a seat can lose. Two people play for the points on the table, and have no stored purse.
int PurseOf(int position) {
    if (App::g_isBattle) return std::max(App::g_Table.iPoint[position], 0);
    // A change of 0 leaves the purse as it is and gives back what it holds.
    return UMO::GetSinglePoint(App::g_Table.iAID[position], 0, false);
}

auto AsFields(const ScoreRow& row) { return std::tuple(row.pool, row.specialRule, row.lifeBonus, row.total, row.fee); }

}  // namespace

bool DCCore::CheckFinish() {
    const std::optional<int> byResignation = CheckLose();
    const std::optional<int> winner = byResignation ? byResignation : CheckNoPieceLeft();
    if (!winner && !CheckDrawGame()) return false;

    m_iWinner = winner.value_or(m_iWinner);
    // Without a winner it is a draw. Annihilation means a win by captures, so a resignation or a
    // penalty never doubles the stake.
    Finish(!winner, winner && !byResignation);
    CleanTable();
    return true;
}

/// The winner, if the other seat has resigned or lost by penalty.
std::optional<int> DCCore::CheckLose() const {
    for (const int seat : kSeats) {
        if (m_Player[seat].IsLose) return OtherSeat(seat);
    }
    return {};
}

/// The winner, if the other seat has no piece left.
std::optional<int> DCCore::CheckNoPieceLeft() const {
    // Counts captured pieces instead of searching the board, so it relies on each Hand holding
    // only pieces of the other side.
    for (const int seat : kSeats) {
        if (std::ssize(m_Player[seat].Hand) >= kPiecesPerSide) return seat;
    }
    return {};
}

bool DCCore::CheckDrawGame() const {
    return m_Player[0].IsDrawGame || m_Player[1].IsDrawGame || CheckContinuousMoveLimit() || CheckSameTargetLimit();
}

void DCCore::Finish(bool isDrawGame, bool isAnnihilation) {
    IsFinished = true;
    ChangeTableState(State::Score);
    Token = kNobody;
    SendToken();

    if (isAnnihilation && IsItemOn(DefineApp::kAnnihilation)) {
        m_iSpecialRule |= kAnnihilated;
        Write(GAME_BROADCAST_SPECIALRULE, kAnnihilated);
        ChangeBet(PointPool() * 2);
    }
    Write(GAME_BROADCAST_GAMEFINISH, isDrawGame, m_iWinner);

    // Must follow the doubling above and precede the emptying of the pool below, as GetScore reads
    // the pool.
    const PerSeat<ScoreRow> score = GetScore(isDrawGame);
    std::apply([&](auto... columns) { Write(GAME_BROADCAST_SCORE, isDrawGame, m_iWinner, columns...); },
               std::tuple_cat(AsFields(score[0]), AsFields(score[1])));

    // All or nothing: a crash must not debit one purse without crediting the other.
    const SQLTransaction together;
    SetPointPool(0);
    UpdateSinglePoint({
        .isDrawGame = isDrawGame,
        .winner = m_iWinner,
        .isRequestDrawGame = m_isRequestDrawGame,
        .isRequestLose = m_isRequestLose,
        .playTime = int((YUtil::CurrentTimeMillis() - m_llGameStartStamp) / 1000),
        .player = m_Player,
        .score = score,
    });
}

PerSeat<ScoreRow> DCCore::GetScore(bool isDrawGame) const {
    const int loser = OtherSeat(m_iWinner);
    const int pool = isDrawGame ? 0 : PointPool();
    const int lead = std::max(m_Player[m_iWinner].Life - m_Player[loser].Life, 0);
    // Multiplies before it divides, or a lead short of MaxLife would round to 0. A pool of 200 and
    // a lead of half MaxLife give a bonus of 100 and a total of 300, cut to 250 if the loser has
    // no more. Only the total is capped.
    const int lifeBonus = pool * lead / DCPlayer::MaxLife;
    const int total = std::min(pool + lifeBonus, PurseOf(loser));

    PerSeat<ScoreRow> score;
    score[m_iWinner] = {pool, m_iSpecialRule, lifeBonus, total};
    score[loser] = {-pool, m_iSpecialRule, -lifeBonus, -total};
    return score;
}

// Token, TableState and m_iWinner keep their values, and the pool is left to the callers. Waiting
// for Restart makes InsPlay ignore moves until the next game hands out a turn.
void DCCore::CleanTable() {
    m_Board = {};
    for (DCPlayer& player : m_Player) player.ResetGame();
    m_DecideOffenseForce = {};
    m_Chase = {};
    m_iContinuousMoveCounter = 0;
    m_iThinkingTimeCounter.fill(m_iThinkingTimeLimit);
    m_iNoPlayCounter = {};
    m_isContinuousEat = {};
    m_iSpecialRule = 0;
    m_isRequestDrawGame = false;
    m_isRequestLose = false;
    IsFinished = false;
    m_GameWaitingState = WaitingState::Restart;
}
