/*
 * Books a finished game into the purses and the statistics. UpdateSinglePoint separates games
 * between two people, which only add to a round counter, from games against the computer, which go
 * to CountDraw or CountDecision and then to the counts of time and variant.
 */
#include "rules/referee/score.h"

#include "platform/player/single_player.h"
#include "platform/settings.h"
#include "shell/game_state.h"

namespace {

constexpr int kPerson = 0;
constexpr int kComputer = 1;

void CountDraw(const FinishedGame& game) {
    UMO::AddInt("SingleDrawRound");
    if (game.isRequestDrawGame) UMO::AddInt("SingleRequestDrawGame");
}

void CountDecision(const FinishedGame& game) {
    // The loser's total is negative, so one call serves both seats: 300 for one and -300 for the
    // other.
    for (const int seat : kSeats) UMO::GetSinglePoint(App::g_Table.iAID[seat], game.score[seat].total, false);

    const bool isWon = game.winner == kPerson;
    // The winner's total is used in either case, so points lost are also counted as a positive
    // number.
    UMO::AddInt(isWon ? "SingleWinPoint" : "SingleLosePoint", game.score[game.winner].total);
    UMO::AddInt(isWon ? "SingleWinRound" : "SingleLoseRound");
    if (!isWon && game.isRequestLose) UMO::AddInt("SingleRequestLose");

    UMO::AddInt("SingleWinPieceNum", int(game.player[kPerson].Hand.size()));
    UMO::AddInt("SingleLosePieceNum", int(game.player[kComputer].Hand.size()));
    // The life a seat has lost is the worth of the pieces taken from it.
    UMO::AddInt("SingleWinPieceScore", DCPlayer::MaxLife - game.player[kComputer].Life);
    UMO::AddInt("SingleLosePieceScore", DCPlayer::MaxLife - game.player[kPerson].Life);
}

void CountVariant() {
    switch (App::g_Table.iMode) {
        case GameMode::Normal: UMO::AddInt("SingleModeNormal"); break;
        case GameMode::ObverseContinuousEat: UMO::AddInt("SingleModeObvEat"); break;
        case GameMode::ReverseContinuousEat: UMO::AddInt("SingleModeRevEat"); break;
    }
    if (App::g_Table.isSuperChariot) UMO::AddInt("SingleSuperChariot");
}

}  // namespace

void UpdateSinglePoint(const FinishedGame& game) {
    UMO::SetBool("SingleRecordDirty", true);
    if (App::g_isBattle) {
        UMO::AddInt("SingleBattleRound");
        return;
    }
    game.isDrawGame ? CountDraw(game) : CountDecision(game);
    UMO::AddInt("SinglePlayTime", game.playTime);
    CountVariant();
}
