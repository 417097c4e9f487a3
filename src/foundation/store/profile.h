#pragma once

#include <QString>

#include <optional>

/// The table `profile`: the settings, as names and texts. Without a usable database, reads give their defaults and
/// writes are lost.
namespace SQLProfile {

/// Creates the table when it is missing. Needed only after the database has been emptied.
void Init();
std::optional<QString> SelectValue(const QString& key);
void InsertValue(const QString& key, const QString& value);

bool HasKey(const QString& key);
/// `def` also when the stored text is no such number.
int GetInt(const QString& key, int def);
qint64 GetInt64(const QString& key, qint64 def);
QString GetString(const QString& key, const QString& def);

void SetInt(const QString& key, int value);
void SetString(const QString& key, const QString& value);
void RemoveKey(const QString& key);

}  // namespace SQLProfile

/// The part of the profile store that the rest of the program uses.
namespace YProfile {

using SQLProfile::GetInt;
using SQLProfile::GetInt64;
using SQLProfile::GetString;
using SQLProfile::HasKey;
using SQLProfile::RemoveKey;
using SQLProfile::SetInt;
using SQLProfile::SetString;

}  // namespace YProfile
