// Replaying a dump. The text comes from the web service, so it may do only what a dump does.

#include <sqlite3.h>

#include "foundation/store/result_code.h"
#include "foundation/store/sqlite.h"
#include "foundation/store/statement.h"
#include "foundation/store/transaction.h"

namespace {

/// Runs lines under SQLite's authorizer, which is asked about every action of a statement as it is prepared.
class Replay {
public:
    explicit Replay(sqlite3* db) : m_DB(db) { sqlite3_set_authorizer(db, &Replay::Authorize, this); }
    ~Replay() { sqlite3_set_authorizer(m_DB, nullptr, nullptr); }
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    bool HasCreatedTable() const { return m_hasCreatedTable; }

    bool Run(const QString& line) {
        m_isDefiningTable = false;
        Statement statement(m_DB, line);
        if (statement.HasTail()) LogSQLiteError("A line of the dump holds more than one statement");
        return statement.IsPrepared() && !statement.HasTail() && statement.Run();
    }

private:
    static int Authorize(void* replay, int action, const char* subject, const char* /*detail*/,
                         const char* /*database*/, const char* /*trigger*/) {
        return static_cast<Replay*>(replay)->Judge(action, QByteArray(subject));
    }

    int Judge(int action, const QByteArray& subject) {
        switch (action) {
            // The replay has a transaction of its own, which the dump's framing must not end.
            case SQLITE_PRAGMA: return subject == "foreign_keys" ? SQLITE_IGNORE : SQLITE_DENY;
            case SQLITE_TRANSACTION: return subject == "BEGIN" || subject == "COMMIT" ? SQLITE_IGNORE : SQLITE_DENY;

            case SQLITE_CREATE_TABLE: m_hasCreatedTable = true; [[fallthrough]];
            case SQLITE_DROP_TABLE: m_isDefiningTable = true; [[fallthrough]];
            case SQLITE_INSERT: return SQLITE_OK;

            // SQLite's own bookkeeping when it creates or drops a table. It lets no statement write the catalogue.
            case SQLITE_DELETE: return m_isDefiningTable || subject == "sqlite_master" ? SQLITE_OK : SQLITE_DENY;
            case SQLITE_CREATE_INDEX:
            case SQLITE_READ:
            case SQLITE_UPDATE: return m_isDefiningTable ? SQLITE_OK : SQLITE_DENY;

            default: return SQLITE_DENY;
        }
    }

    sqlite3* m_DB;
    bool m_isDefiningTable = false;
    bool m_hasCreatedTable = false;
};

bool RunAll(sqlite3* db, const QStringList& lines) {
    Replay replay(db);
    if (!std::ranges::all_of(lines, [&](const QString& line) { return replay.Run(line); })) return false;
    if (!replay.HasCreatedTable()) LogSQLiteError("The dump holds no table");
    return replay.HasCreatedTable();
}

}  // namespace

bool SQLite::ReadDB(const QStringList& commands) {
    if (!m_pDB) return false;
    QStringList lines = commands;
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    if (lines.isEmpty() || lines.last().trimmed() != "COMMIT;") {
        LogSQLiteError("The dump is cut off");
        return false;
    }

    SQLTransaction transaction;
    if (RunAll(m_pDB, lines)) return transaction.Commit();
    transaction.Rollback();
    return false;
}
