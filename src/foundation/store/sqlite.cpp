#include "foundation/store/sqlite.h"

#include <sqlite3.h>

#include "engine/core/folders.h"
#include "foundation/store/result_code.h"
#include "foundation/store/statement.h"
#include "foundation/util/log.h"

namespace {

/// A second copy of the program may be in the middle of a write.
constexpr int kBusyTimeoutMs = 2000;
/// A write is then cheap, and still survives the process being killed. It is also the first read of the file.
constexpr char kJournalSetUp[] = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";

}  // namespace

SQLite& SQLite::GetInstance() {
    static SQLite s_Instance;
    return s_Instance;
}

void SQLite::OpenDB() {
    if (m_pDB) return;
    const QString path = Folders::Data() + "/Profile.db";
    // SQLite gives its log and index files the mode of the database, whatever folder it is in.
    if (!Folders::Data().isEmpty() && Folders::MakePrivate(path)) {
        for (const char* companion : {"-wal", "-shm"}) Folders::MakePrivate(path + companion, false);
    }
    int code = Folders::Data().isEmpty() ? SQLITE_CANTOPEN : sqlite3_open(qUtf8Printable(path), &m_pDB);
    if (code == SQLITE_OK) code = sqlite3_busy_timeout(m_pDB, kBusyTimeoutMs);
    if (code == SQLITE_OK) code = sqlite3_exec(m_pDB, kJournalSetUp, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return;
    YUtil::LogError(QString("Failed to open DB: [%1] %2").arg(ResultCodeName(code), path));
    CloseDB();
}

SQLite::~SQLite() { CloseDB(); }

/// The last connection to close folds the log into the database and removes it.
void SQLite::CloseDB() {
    sqlite3* db = std::exchange(m_pDB, nullptr);
    if (!db || sqlite3_close(db) == SQLITE_OK) return;
    // A statement is still open. The connection then goes when that does.
    LogSQLiteError(QString("[%1] Could not close the database.").arg(ResultCodeName(sqlite3_extended_errcode(db))));
    sqlite3_close_v2(db);
}

void SQLite::RestartDB() {
    CloseDB();
    OpenDB();
}

bool SQLite::IsInTransaction() const { return m_pDB && !sqlite3_get_autocommit(m_pDB); }

bool SQLite::ExecNon(const QString& query) {
    const bool isDone = CheckOpen() && RunScript(query);
    if (!isDone) ++m_iFailedWrites;
    return isDone;
}

bool SQLite::ExecNon(const QString& query, const QVariantList& values) {
    const bool isDone = CheckOpen() && RunStatement(query, values);
    if (!isDone) ++m_iFailedWrites;
    return isDone;
}

std::optional<SQLite::Rows> SQLite::Exec(const QString& query, const QVariantList& values) {
    if (!m_pDB) return std::nullopt;
    Statement statement(m_pDB, query);
    if (!statement.IsPrepared() || !statement.Bind(values)) return std::nullopt;

    Rows rows;
    while (statement.NextRow()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < statement.ColumnCount(); ++column) {
            const QVariant value = statement.Value(column);
            row += value.typeId() == QMetaType::Double ? QVariant(value.toFloat()) : value;
        }
    }
    return rows;
}

bool SQLite::RunScript(const QString& query) {
    const int code = sqlite3_exec(m_pDB, qUtf8Printable(query), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) LogQueryError(m_pDB, code, query);
    return code == SQLITE_OK;
}

bool SQLite::RunStatement(const QString& query, const QVariantList& values) {
    Statement statement(m_pDB, query);
    return statement.IsPrepared() && statement.Bind(values) && statement.Run();
}

bool SQLite::CheckOpen() const {
    if (!m_pDB) LogSQLiteError("DB not open yet");
    return m_pDB != nullptr;
}
