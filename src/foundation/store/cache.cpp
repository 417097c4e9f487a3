/*
 * Stores bytes by name in one SQL table and deletes expired rows before each read, so ReadCache
 * needs no expiry test of its own.
 */
#include "foundation/store/cache.h"

#include "foundation/store/store_table.h"

namespace {
StoreTable s_Table(
    "CREATE TABLE IF NOT EXISTS [cache] ([Name] TEXT PRIMARY KEY, [Time] DATETIME DEFAULT CURRENT_TIMESTAMP, "
    "[Expire] DATETIME, [Data] BLOB)");
}

void SQLCache::Init() { s_Table.Create(); }

std::optional<QByteArray> SQLCache::ReadCache(const QString& name) {
    ClearExpiredCache();
    const QVariant data = s_Table.ReadOne("SELECT Data FROM cache WHERE Name=?;", {name});
    return data.isValid() ? std::optional(data.toByteArray()) : std::nullopt;
}

void SQLCache::WriteCache(const QString& name, const QByteArray& data, int expire) {
    // The number is joined into a date modifier: 60 becomes '60 seconds', counted from now in UTC,
    // as CURRENT_TIMESTAMP is. Replacing a row also renews its Time, which falls back to the
    // column's default.
    s_Table.Write("INSERT OR REPLACE INTO cache (Name, Data, Expire) VALUES (?, ?, datetime('now', ? || ' seconds'));",
                  {name, data, expire});
}

void SQLCache::DeleteCache(const QString& name) { s_Table.Write("DELETE FROM cache WHERE Name=?;", {name}); }

void SQLCache::ClearExpiredCache() { s_Table.Write("DELETE FROM cache WHERE Expire<CURRENT_TIMESTAMP;"); }

void SQLCache::ClearAllCache() { s_Table.Write("DELETE FROM cache;"); }
