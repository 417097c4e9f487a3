#pragma once

#include <QString>

/// Settings that are kept enciphered in the profile store. An absent one reads as its default.
namespace UMO {

/// A bool or a number that can't be deciphered is removed and reads as its default.
bool GetBool(const QString& key, bool def = false);
int GetInt(const QString& key, int def = 0);
qint64 GetInt64(const QString& key, qint64 def = 0);
/// A text that can't be deciphered stays in the store and reads as the empty text.
QString GetString(const QString& key, const QString& def = "");

void SetBool(const QString& key, bool val);
void SetInt(const QString& key, int val);
/// Raises a stored count. It stops at the limit of its range, since a count may have come from outside.
void AddInt(const QString& key, int amount = 1);
void SetInt64(const QString& key, qint64 val);
void SetString(const QString& key, const QString& val);

void RemoveKey(const QString& key);

}  // namespace UMO
