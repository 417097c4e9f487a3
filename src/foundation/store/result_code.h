#pragma once

#include <QString>

struct sqlite3;

/// Such as "SQLITE_BUSY"; the decimal number for a code without a name.
QString ResultCodeName(int code);

void LogSQLiteError(const QString& text);
/// Logs `code` with the connection's last message and the query that caused it.
void LogQueryError(sqlite3* db, int code, const QString& query);
