/*
 * Keeps settings as text in one SQL table. Reads all go through SelectValue and sets through
 * InsertValue; the integer functions only convert to and from text on top of these.
 */
#include "foundation/store/profile.h"

#include "foundation/store/store_table.h"
#include "foundation/util/numbers.h"

namespace {
StoreTable s_Table("CREATE TABLE IF NOT EXISTS [profile] ([Name] TEXT PRIMARY KEY, [Value] TEXT)");
}

void SQLProfile::Init() { s_Table.Create(); }

std::optional<QString> SQLProfile::SelectValue(const QString& key) {
    const QVariant value = s_Table.ReadOne("SELECT Value FROM profile WHERE Name=?;", {key});
    // The optional keeps a missing value apart from a stored one; HasKey and the defaults rest on
    // that.
    return value.isValid() ? std::optional(value.toString()) : std::nullopt;
}

void SQLProfile::InsertValue(const QString& key, const QString& value) {
    // Name is the primary key, so setting a key again replaces its row and the last value wins.
    s_Table.Write("INSERT OR REPLACE INTO profile (Name, Value) VALUES (?, ?);", {key, value});
}

bool SQLProfile::HasKey(const QString& key) { return SelectValue(key).has_value(); }

// A missing key reaches the parser as an empty text, and `def` comes in wherever the parser yields
// nothing.
int SQLProfile::GetInt(const QString& key, int def) { return YUtil::ParseInt(GetString(key, {})).value_or(def); }

qint64 SQLProfile::GetInt64(const QString& key, qint64 def) {
    return YUtil::ParseLong(GetString(key, {})).value_or(def);
}

QString SQLProfile::GetString(const QString& key, const QString& def) { return SelectValue(key).value_or(def); }

// Stored in decimal, 42 as "42", which GetInt and GetInt64 parse back.
void SQLProfile::SetInt(const QString& key, int value) { InsertValue(key, QString::number(value)); }

void SQLProfile::SetString(const QString& key, const QString& value) { InsertValue(key, value); }

void SQLProfile::RemoveKey(const QString& key) { s_Table.Write("DELETE FROM profile WHERE Name=?;", {key}); }
