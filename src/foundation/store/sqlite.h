#pragma once

#include <QStringList>
#include <QVariant>

#include <optional>

struct sqlite3;

/// The one connection to "Profile.db" in the data folder, which only the user can read. Failures are logged and
/// answered, never thrown. A file that can't be opened is left as it is, and there is then no connection. The
/// connection is closed when the program ends normally, which leaves the database as a single file.
class SQLite {
public:
    /// Each entry is an int, a float, a QString, a QByteArray, or invalid for NULL.
    using Row = QVariantList;
    using Rows = QList<Row>;

    /// The first call opens the database.
    static SQLite& GetInstance();

    void OpenDB();
    void CloseDB();
    void RestartDB();
    bool IsOpen() const { return m_pDB != nullptr; }
    bool IsInTransaction() const;

    /// Runs every statement in `query`.
    bool ExecNon(const QString& query);
    /// Runs one statement. A value is an int, a double, a QString, a QByteArray, or invalid for NULL.
    bool ExecNon(const QString& query, const QVariantList& values);
    /// None when there is no connection or the query can't be run.
    std::optional<Rows> Exec(const QString& query, const QVariantList& values = {});
    /// How many calls of ExecNon have failed so far.
    int FailedWrites() const { return m_iFailedWrites; }

    /// Every table as SQL, one statement a line. None, never a part, when a table can't be read.
    std::optional<QString> DumpDB(const QStringList& skipTables = {});
    /// Replays the lines of a dump, all or nothing. False, with the database unchanged, when a line fails or is
    /// nothing that a dump holds, or when the text has no table or no closing "COMMIT;".
    [[nodiscard]] bool ReadDB(const QStringList& commands);
    /// Drops every table.
    bool EmptyDB();

private:
    SQLite() { OpenDB(); }
    ~SQLite();

    bool RunScript(const QString& query);
    bool RunStatement(const QString& query, const QVariantList& values);
    bool CheckOpen() const;

    sqlite3* m_pDB = nullptr;
    int m_iFailedWrites = 0;
};

namespace Extensions {

inline bool IsNullOrEmpty(const std::optional<SQLite::Rows>& rows) { return !rows || rows->isEmpty(); }

}  // namespace Extensions
