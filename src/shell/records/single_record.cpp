/*
 * Keeps the tallies of local games in the settings and derives the displayed statistics from them.
 * One table pairs each settings key with a web form field, so sending and storing walk the same
 * list, while the rows are computed afresh from the settings on each call.
 */
#include "shell/records/single_record.h"

#include "foundation/net/http_task.h"
#include "platform/settings.h"

namespace {

struct Counter {
    const char* setting;
    const char* field;
};

// A counter that has no entry here is neither sent nor stored from a reply.
constexpr Counter kCounters[]{
    {"SingleWinRound", "winround"},
    {"SingleLoseRound", "loseround"},
    {"SingleDrawRound", "drawround"},
    {"SingleWinPoint", "winpoint"},
    {"SingleLosePoint", "losepoint"},
    {"SingleRequestDrawGame", "requestdraw"},
    {"SingleRequestLose", "requestlose"},
    {"SingleWinPieceNum", "winpiecenum"},
    {"SingleLosePieceNum", "losepiecenum"},
    {"SingleWinPieceScore", "winpiecescore"},
    {"SingleLosePieceScore", "losepiecescore"},
    {"SinglePlayTime", "playtime"},
    {"SingleModeNormal", "modenormal"},
    {"SingleModeObvEat", "modeobveat"},
    {"SingleModeRevEat", "modereveat"},
    {"SingleSuperChariot", "superchariot"},
    {"SingleBattleRound", "battleround"},
    {"SingleDoubleScore", "doublescore"},
};

qint64 GameCount() {
    // The first term is widened before the additions, so the whole sum runs in 64 bits and large
    // counters can't overflow it.
    return qint64{UMO::GetInt("SingleWinRound")} + UMO::GetInt("SingleDrawRound") + UMO::GetInt("SingleLoseRound");
}

QString Count(const char* setting) { return QString::number(UMO::GetInt(setting)); }

QString Share(const char* setting, qint64 games) {
    // Without games the share is 0 instead of a division by zero. The cast keeps the fraction: 3
    // wins in 8 games give "0.375", which RecordCell shows as a percentage.
    return QString::number(games == 0 ? 0 : UMO::GetInt(setting) / static_cast<double>(games));
}

}  // namespace

bool SingleRecord::IsEmpty() { return GameCount() == 0; }

QList<RecordData> SingleRecord::Rows() {
    const qint64 games = GameCount();
    return {
        {"TotalRounds", QString::number(games)},
        {"WinRate", Share("SingleWinRound", games)},
        {"DrawRate", Share("SingleDrawRound", games)},
        {"TotalWinPoint", Count("SingleWinPoint")},
        {"RequestDrawGame", Count("SingleRequestDrawGame")},
        {"RequestLose", Count("SingleRequestLose")},
        {"WinPieceNum", Count("SingleWinPieceNum")},
        {"LosePieceNum", Count("SingleLosePieceNum")},
        {"WinPieceScore", Count("SingleWinPieceScore")},
        {"LosePieceScore", Count("SingleLosePieceScore")},
        {"TotalTime", Count("SinglePlayTime")},
    };
}

void SingleRecord::AddCounters(WebForm& form) {
    for (const auto [setting, field] : kCounters) HttpTask::AddParam(form, field, UMO::GetInt(setting));
}

void SingleRecord::StoreCounters(const Json& reply) {
    for (const auto [setting, field] : kCounters) {
        // The reply's value replaces the local counter and is not added to it: a local 7 and a
        // reply of 5 leave 5.
        if (reply.contains(field)) UMO::SetInt(setting, Extensions::SafeInt(reply, field));
    }
}
