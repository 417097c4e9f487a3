#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The table `cache`: bytes by name, each entry with an expiry on the database's own clock.
namespace SQLCache {

/// Creates the table when it is missing. Needed only after the database has been emptied.
void Init();

std::optional<QByteArray> ReadCache(const QString& name);
/// Keeps `data` for `expire` seconds.
void WriteCache(const QString& name, const QByteArray& data, int expire);
void DeleteCache(const QString& name);
void ClearExpiredCache();
void ClearAllCache();

}  // namespace SQLCache
