/*
 * Keeps the offline player's name and the purses of player and computer opponents in the settings.
 * Changes to a purse go through GetSinglePoint, which also feeds the player's history through
 * TracePoint.
 */
#include "platform/player/single_player.h"

#include <algorithm>

#include "foundation/config/language.h"
#include "foundation/store/cache.h"
#include "foundation/store/profile.h"
#include "foundation/store/sqlite.h"
#include "foundation/store/transaction.h"
#include "foundation/util/saturate.h"
#include "foundation/util/time.h"
#include "platform/settings.h"

namespace {

constexpr int kOwnPurse = 0;
constexpr qint64 kComputerRefillFactor = 10;

constexpr qint64 kTraceIntervalMs = 600'000;
constexpr int kTraceDigits = 8;
constexpr int kTraceEntrySize = kTraceDigits + 1;
constexpr int kLongestTrace = 30 * kTraceEntrySize;

/// Adds to the history of the player's purse, which the member centre draws as a chart.
void TracePoint(int point) {
    const qint64 now = YUtil::CurrentTimeMillis();
    // At most one entry is added in ten minutes; changes in between leave no trace.
    if (UMO::GetInt64("SingleTracePointStamp") > now - kTraceIntervalMs) return;
    // Fixed width lets old entries be cut off by length: 1000 becomes "000003E8,". Eight digits
    // hold any int that is not negative.
    const QString entry = QString::number(point, 16).toUpper().rightJustified(kTraceDigits, '0') + ',';
    QString trace = UMO::GetString("SingleTracePoint") + entry;
    // A 31st entry makes 279 characters; dropping the first 9 leaves the newest 30 entries.
    if (trace.size() > kLongestTrace) trace = trace.mid(kTraceEntrySize, kLongestTrace);
    UMO::SetString("SingleTracePoint", trace);
    UMO::SetInt64("SingleTracePointStamp", now);
}

}  // namespace

UMO::SingleName UMO::GetSingleName() {
    if (const QString stored = GetString("SingleName"); !stored.isEmpty()) return {false, stored};
    // Takes the last six digits of the time in whole seconds: 1700000123456 gives 000123.
    const QString digits = QString::number(YUtil::CurrentTimeMillis()).right(9).left(6);
    const QString name = Language::Get("settings_default_name") + digits;
    SetString("SingleName", name);
    return {true, name};
}

int UMO::GetSinglePoint(int role, int modify, bool bRecover) {
    const QString key = "SinglePoint" + QString::number(role);
    // Added in 64 bits, so a large purse cannot overflow before it is saturated below.
    qint64 amount = qint64{GetInt(key)} + modify;
    if (amount <= 0 && bRecover) {
        // The refill replaces the amount, so a debt is forgotten: 300 with -500 becomes the
        // default, not the default less 200. With a default of 1000 an opponent gets 10000.
        amount = g_iDefaultSinglePoint * (role == kOwnPurse ? 1 : kComputerRefillFactor);
    } else if (modify == 0 && amount >= 0) {
        // A plain query ends here and writes neither purse nor history.
        return static_cast<int>(amount);
    }

    // Without bRecover a loss beyond the purse leaves 0.
    const int point = std::max(YUtil::Saturate(amount), 0);
    const SQLTransaction together;
    SetInt(key, point);
    if (role == kOwnPurse) TracePoint(point);
    return point;
}

void UMO::ClearSingleData() {
    SQLite::GetInstance().EmptyDB();
    SQLite::GetInstance().RestartDB();
    // Both stores live in the database, so they are set up again once it has been emptied and
    // restarted.
    SQLProfile::Init();
    SQLCache::Init();
}
