/*
 * Exports, replaces and empties the local database, and keeps a published code in the preferences
 * together with the time of its publication. GiveAway writes the pair, PublishedCode judges the
 * code by the time, and ForgetCode removes both.
 */
#include "panels/transfer/transfer_store.h"

#include "engine/device/preferences.h"
#include "foundation/store/cache.h"
#include "foundation/store/profile.h"
#include "foundation/store/sqlite.h"
#include "foundation/util/numbers.h"
#include "foundation/util/time.h"
#include "platform/settings.h"
#include "platform/state/device.h"

namespace {

// These two are preferences, because they must outlast the emptying of the store.
const QString kCodeKey = "TransferCode";
const QString kStampKey = "TransferStamp";

// This is 172,800,000 ms, or two days. The product is computed as int and still fits.
constexpr qint64 kCodeLifeMs = 48 * 60 * 60 * 1000;

}  // namespace

QString TransferStore::Dump() {
    SQLCache::ClearAllCache();
    return SQLite::GetInstance().DumpDB().value_or(QString());
}

bool TransferStore::Replay(const QString& dump) {
    if (!SQLite::GetInstance().ReadDB(dump.split('\n'))) return false;
    // The other device's id came with its settings.
    UMO::SetLastDevice(Global::g_strDeviceID);
    UMO::SetBool("Transfer", true);
    UMO::SetBool("SingleRecordDirty", true);
    return true;
}

bool TransferStore::GiveAway(const QString& code) {
    Preferences::SetString(kCodeKey, code);
    Preferences::SetString(kStampKey, QString::number(YUtil::CurrentTimeMillis()));
    // The code must be saved before the store is emptied, because it is the way back to the
    // record. On failure both keys are removed, so PublishedCode offers nothing.
    if (!Preferences::Save()) {
        ForgetCode();
        return false;
    }
    SQLite::GetInstance().EmptyDB();
    SQLite::GetInstance().RestartDB();
    SQLProfile::Init();
    SQLCache::Init();
    return true;
}

QString TransferStore::PublishedCode() {
    const std::optional<qint64> stamp = YUtil::ParseLong(Preferences::GetString(kStampKey));
    // A code published 47 hours ago is still returned. At exactly 48 hours it no longer is, as the
    // comparison is strict. A stamp that doesn't parse counts as expired.
    return stamp && *stamp > YUtil::CurrentTimeMillis() - kCodeLifeMs ? Preferences::GetString(kCodeKey) : QString();
}

void TransferStore::ForgetCode() {
    Preferences::DeleteKey(kCodeKey);
    Preferences::DeleteKey(kStampKey);
}
