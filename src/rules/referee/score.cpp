#include "rules/referee/score.h"

#include "foundation/util/saturate.h"
#include "platform/player/single_player.h"
#include "platform/settings.h"
#include "shell/game_state.h"

namespace {

constexpr int kPerson = 0;
constexpr int kComputer = 1;

void Count(const QString& key, int amount = 1) { UMO::SetInt(key, YUtil::Saturate(qint64{UMO::GetInt(key)} + amount)); }

void CountDraw(const FinishedGame& game) {
    Count("SingleDrawRound");
    if (game.isRequestDrawGame) Count("SingleRequestDrawGame");
}

void CountDecision(const FinishedGame& game) {
    for (const int seat : kSeats) UMO::GetSinglePoint(App::g_Table.iAID[seat], game.score[seat].total, false);

    const bool isWon = game.winner == kPerson;
    Count(isWon ? "SingleWinPoint" : "SingleLosePoint", game.score[game.winner].total);
    Count(isWon ? "SingleWinRound" : "SingleLoseRound");
    if (!isWon && game.isRequestLose) Count("SingleRequestLose");

    Count("SingleWinPieceNum", int(game.player[kPerson].Hand.size()));
    Count("SingleLosePieceNum", int(game.player[kComputer].Hand.size()));
    Count("SingleWinPieceScore", DCPlayer::MaxLife - game.player[kComputer].Life);
    Count("SingleLosePieceScore", DCPlayer::MaxLife - game.player[kPerson].Life);
}

void CountVariant() {
    switch (App::g_Table.iMode) {
        case GameMode::Normal: Count("SingleModeNormal"); break;
        case GameMode::ObverseContinuousEat: Count("SingleModeObvEat"); break;
        case GameMode::ReverseContinuousEat: Count("SingleModeRevEat"); break;
    }
    if (App::g_Table.isSuperChariot) Count("SingleSuperChariot");
}

}  // namespace

void UpdateSinglePoint(const FinishedGame& game) {
    UMO::SetBool("SingleRecordDirty", true);
    if (App::g_isBattle) {
        Count("SingleBattleRound");
        return;
    }
    game.isDrawGame ? CountDraw(game) : CountDecision(game);
    Count("SinglePlayTime", game.playTime);
    CountVariant();
}
