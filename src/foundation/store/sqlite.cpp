#include "foundation/store/sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>

#include <algorithm>
#include <cstring>

#include "engine/core/folders.h"
#include "foundation/store/result_code.h"
#include "foundation/store/statement.h"
#include "foundation/util/log.h"

namespace {

/// A second copy of the program may be in the middle of a write.
constexpr int kBusyTimeoutMs = 2000;
/// A write is then cheap, and still survives the process being killed.
constexpr char kJournalSetUp[] = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";
/// Takes the lock that a write needs, and writes nothing.
constexpr char kWriteProbe[] = "BEGIN IMMEDIATE; ROLLBACK;";
/// SQLite's own choice of when to fold the log back into the database.
constexpr int kCheckpointPages = 1000;

/// Reads every page of the database and checks how they hang together; SQLITE_CORRUPT when they don't. Writes
/// nothing, so that a damaged file stays as it is.
int CheckStructure(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &check, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(check);
    if (code == SQLITE_ROW) {
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        code = verdict && qstrcmp(verdict, "ok") == 0 ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(check);
    return code;
}

/// SQLITE_NOTADB when the database holds tables and none of them is one that this game makes: it is another
/// program's, or a log of another database has been read into it, and the game's tables would be added to it.
int CheckOwnTables(sqlite3* db) {
    sqlite3_stmt* count = nullptr;
    int code = sqlite3_prepare_v2(
        db,
        "SELECT count(*), count(CASE WHEN name IN ('profile', 'cache') THEN 1 END) FROM sqlite_schema "
        "WHERE type = 'table'",
        -1, &count, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(count);
    if (code == SQLITE_ROW) {
        code = sqlite3_column_int(count, 0) > 0 && sqlite3_column_int(count, 1) == 0 ? SQLITE_NOTADB : SQLITE_OK;
    }
    sqlite3_finalize(count);
    return code;
}

/// Less room than this on the device, and not even the end of one game can be kept.
constexpr qint64 kLeastRoomBytes = 64 * 1024;

/// Whether the device that holds `folder` has room for a few writes, and for one more file at least. Without it a
/// start would go on into pages whose answers are lost, one after the other. Where the system can't tell, the writes
/// will.
bool HasRoom(const QString& folder) {
    struct statvfs facts{};
    if (statvfs(QFile::encodeName(folder).constData(), &facts) != 0) return true;
    // The superuser may also use the blocks and entries that are kept back for it.
    const bool isSuperuser = geteuid() == 0;
    const fsblkcnt_t blocks = isSuperuser ? facts.f_bfree : facts.f_bavail;
    // A device that counts no entries at all has no such limit.
    const bool hasNoFileLeft = facts.f_files > 0 && (isSuperuser ? facts.f_ffree : facts.f_favail) == 0;
    return qint64(blocks) * qint64(facts.f_frsize) >= kLeastRoomBytes && !hasNoFileLeft;
}

/// Why the file of the store that `facts` describe can't be used, or nothing: what stands there, whose it is, how many
/// names it has, and its owner's read and write bits, which hold the superuser too.
std::optional<StoreFault> FaultOf(const struct stat& facts, const QString& path) {
    std::optional<FileFlaw> flaw = Judge(facts, FileUse::PlainFile, path);
    if (!flaw) flaw = OwnerLacks(facts, S_IRUSR | S_IWUSR, path);
    return flaw ? std::optional(StoreFault::FromFlaw(*flaw)) : std::nullopt;
}

/// The mode of each file of the store that is there, as it was found.
using Modes = QList<std::pair<QString, mode_t>>;

/// Why the file of the store at `path` can't be used, or nothing, with its mode added to `found` where it is there.
/// It is judged by what stands there and by its mode alone, before anything is opened: the superuser may write in any
/// file, but one that its owner has made read-only stays so for everyone.
std::optional<StoreFault> Check(const QString& path, Modes& found) {
    struct stat facts{};
    if (lstat(QFile::encodeName(path).constData(), &facts) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return StoreFault::FromFlaw(FileFlaw::OfError(errno, path));
    }
    if (std::optional<StoreFault> fault = FaultOf(facts, path)) return fault;
    found += {path, facts.st_mode & ALLPERMS};
    return std::nullopt;
}

/// Gives the files back the modes that they were found with.
void Restore(const Modes& modes) {
    for (const auto& [path, mode] : modes) {
        const int file = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (file < 0) continue;
        struct stat facts{};
        if (fstat(file, &facts) == 0 && (facts.st_mode & ALLPERMS) != mode) fchmod(file, mode);
        close(file);
    }
}

/// The database and the files that SQLite keeps beside it.
QStringList FilesOf(const QString& path) { return {path, path + "-wal", path + "-shm", path + "-journal"}; }

/// Why the store at `path` can't be opened, judged by what stands there before anything is opened or made, with the
/// mode of each file there added to `found`.
std::optional<StoreFault> CheckFiles(const QString& path, Modes& found) {
    if (Folders::Data().isEmpty()) return StoreFault{StoreFault::Cause::NoFolder, "Profile.db", {}};
    // SQLite names its files by the whole path, the journal's name being the longest, and can't open a store whose
    // names are longer than it holds; the system's answer would then be that the file is missing.
    if (const qsizetype room = sqlite3_vfs_find(nullptr)->mxPathname - qsizetype(std::strlen("/Profile.db-journal"));
        QFile::encodeName(Folders::Data()).size() > room) {
        return StoreFault{StoreFault::Cause::PathTooLong, path, QString::number(room)};
    }
    for (const QString& file : FilesOf(path)) {
        if (std::optional<StoreFault> fault = Check(file, found)) return fault;
    }
    return std::nullopt;
}

}  // namespace

SQLite& SQLite::GetInstance() {
    static SQLite s_Instance;
    return s_Instance;
}

QString SQLite::Path() { return Folders::Data() + "/Profile.db"; }

void SQLite::OpenDB() {
    if (m_pDB) return;
    // A file that fails the program's own checks is one that SQLite can't open either.
    m_iOpenCode = SQLITE_CANTOPEN;
    m_OpenFault = Open();
    if (m_OpenFault) Refuse(*m_OpenFault);
}

std::optional<StoreFault> SQLite::FaultOfStoreThere() {
    Modes found;
    if (std::optional<StoreFault> fault = CheckFiles(Path(), found)) return fault;
    // Only the database itself is opened; a log or index without it is judged by what stands there.
    if (std::ranges::find(found, Path(), &Modes::value_type::first) == found.end()) return std::nullopt;
    return GetInstance().OpenFault();
}

std::optional<StoreFault> SQLite::Open() {
    const QString path = Path();
    const QStringList files = FilesOf(path);
    // Every file is judged before any is opened or made, so that a store that is refused is left exactly as it was.
    Modes found;
    if (std::optional<StoreFault> fault = CheckFiles(path, found)) return fault;
    // Before SQLite reads anything: a connection to a store with a log folds the log in when it closes.
    if (!HasRoom(Folders::Data())) {
        m_iOpenCode = SQLITE_FULL;
        return StoreFault{StoreFault::Cause::NoSpace, path, {}};
    }
    const auto isFound = [&](const QString& file) {
        return std::ranges::find(found, file, &Modes::value_type::first) != found.end();
    };
    const bool hadStore = isFound(path), hadLog = isFound(path + "-wal"), hadIndex = isFound(path + "-shm");
    // Each file there loses what the group and others may do with it, and the database is made where there is none:
    // SQLite gives the files that it makes beside it the database's mode.
    std::optional<StoreFault> fault;
    for (const QString& file : files) {
        const bool isDatabase = file == path;
        if (FileFlaw flaw; (isDatabase || isFound(file)) && !Folders::MakePrivate(file, isDatabase, flaw)) {
            fault = StoreFault::FromFlaw(flaw);
            break;
        }
    }
    if (!fault) fault = Connect(path);
    if (fault) {
        CloseDB();
        // A refused store is left as it was found. The attempt wrote nothing into the files that it made.
        if (!hadStore) unlink(QFile::encodeName(path).constData());
        if (!hadLog) unlink(QFile::encodeName(path + "-wal").constData());
        if (!hadIndex) unlink(QFile::encodeName(path + "-shm").constData());
        Restore(found);
    }
    return fault;
}

std::optional<StoreFault> SQLite::Connect(const QString& path) {
    // Without leave to create: a file that has gone since it was checked would be made with the umask's mode.
    int code = sqlite3_open_v2(qUtf8Printable(path), &m_pDB, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    // Until the file has passed the checks, a log beside it stays a log: closing would fold it into the file.
    if (code == SQLITE_OK) code = sqlite3_db_config(m_pDB, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (code == SQLITE_OK) code = sqlite3_busy_timeout(m_pDB, kBusyTimeoutMs);
    // Before the set-up, which may write to the file.
    if (code == SQLITE_OK) code = CheckStructure(m_pDB);
    if (code == SQLITE_OK) code = CheckOwnTables(m_pDB);
    if (code == SQLITE_OK) code = sqlite3_exec(m_pDB, kJournalSetUp, nullptr, nullptr, nullptr);
    // Where the file can't be written, SQLite opens it for reading only, and every write would then fail.
    if (code == SQLITE_OK && sqlite3_db_readonly(m_pDB, "main") == 1) code = SQLITE_READONLY;
    // So would they where the file can be written but its log or index beside it can only be read, or can't be made.
    if (code == SQLITE_OK) code = sqlite3_exec(m_pDB, kWriteProbe, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) code = sqlite3_db_config(m_pDB, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    struct stat facts{};
    if (code == SQLITE_OK && stat(QFile::encodeName(path).constData(), &facts) != 0) code = SQLITE_CANTOPEN;
    if (code == SQLITE_OK) {
        m_File = {facts.st_dev, facts.st_ino};
        sqlite3_wal_hook(m_pDB, &SQLite::OnCommitted, this);
        return std::nullopt;
    }
    m_iOpenCode = code;
    // A file that could not be made beside the store, on a device that has no room for it, is told by the system as
    // one that is missing.
    if (const int primary = code & 0xff;
        (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) && !HasRoom(Folders::Data())) {
        m_iOpenCode = SQLITE_FULL;
        return StoreFault{StoreFault::Cause::NoSpace, path, {}};
    }
    const int system = m_pDB ? sqlite3_system_errno(m_pDB) : 0;
    return StoreFault::FromSQLite(code, system, path)
        .value_or(StoreFault{StoreFault::Cause::System, path, sqlite3_errstr(code)});
}

SQLite::~SQLite() { CloseDB(); }

/// The last connection to close folds the log into the database and removes it, unless a file of the store can no
/// longer take a write: the log then stays as it is, and with it every game, for the next start to name that file.
void SQLite::CloseDB() {
    if (m_pDB && FileFault()) sqlite3_db_config(m_pDB, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3* db = std::exchange(m_pDB, nullptr);
    if (!db || sqlite3_close(db) == SQLITE_OK) return;
    // A statement is still open. The connection then goes when that does.
    LogSQLiteError(QString("[%1] Could not close the database.").arg(ResultCodeName(sqlite3_extended_errcode(db))));
    sqlite3_close_v2(db);
}

void SQLite::RestartDB() {
    CloseDB();
    OpenDB();
    // The first opening is told by the start-up, which can't go on without the store.
    if (m_OpenFault) YUtil::LogError(QString("Failed to open DB: [%1] %2").arg(ResultCodeName(m_iOpenCode), Path()));
}

bool SQLite::IsInTransaction() const { return m_pDB && !sqlite3_get_autocommit(m_pDB); }

bool SQLite::ExecNon(const QString& query) {
    return Write([&] { return RunScript(query); });
}

bool SQLite::ExecNon(const QString& query, const QVariantList& values) {
    return Write([&] { return RunStatement(query, values); });
}

template <class Run>
bool SQLite::Write(Run run) {
    const bool isDone = Attempt(run);
    if (!isDone) ++m_iFailedWrites;
    return isDone;
}

template <class Run>
bool SQLite::Attempt(Run run) {
    if (!CheckOpen()) {
        if (m_OpenFault) Refuse(*m_OpenFault);
        return false;
    }
    if (m_iGuards > 0 && !IsInTransaction()) {
        LogSQLiteError("The transaction was rolled back, and nothing more is written in its scope.");
        return false;
    }
    if (const std::optional<StoreFault> fault = FileFault()) {
        Refuse(*fault);
        return false;
    }
    m_isCommitted = false;
    const int code = run();
    if (code == SQLITE_OK && m_isCommitted) m_WriteFault.reset();
    if (code == SQLITE_OK) return true;
    if (std::optional<StoreFault> fault = StoreFault::FromSQLite(code, sqlite3_system_errno(m_pDB), Path())) {
        // The system's refusal says no more than that; the file that its owner made read-only since says which.
        if (fault->cause == StoreFault::Cause::NoPermission) fault = FileFault().value_or(*fault);
        Refuse(*fault);
    }
    return false;
}

void SQLite::Undo(const char* query) {
    if (m_pDB) sqlite3_exec(m_pDB, query, nullptr, nullptr, nullptr);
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

int SQLite::RunScript(const QString& query) {
    const int code = sqlite3_exec(m_pDB, qUtf8Printable(query), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) LogQueryError(m_pDB, code, query);
    return code;
}

int SQLite::RunStatement(const QString& query, const QVariantList& values) {
    Statement statement(m_pDB, query);
    if (statement.IsPrepared() && statement.Bind(values)) (void)statement.Run();
    return statement.Code();
}

std::optional<StoreFault> SQLite::FileFault() const {
    const QString path = Path();
    struct stat facts{};
    if (lstat(QFile::encodeName(path).constData(), &facts) != 0 || std::pair(facts.st_dev, facts.st_ino) != m_File) {
        return StoreFault{StoreFault::Cause::Moved, path, {}};
    }
    // What is judged at the start is judged before each write too: the files may have been given to another user, or
    // another name, since.
    if (std::optional<StoreFault> fault = FaultOf(facts, path)) return fault;
    // The log and its index take every write; the journal is not used beside a log.
    for (const QString& file : {path + "-wal", path + "-shm"}) {
        if (lstat(QFile::encodeName(file).constData(), &facts) != 0) continue;
        if (std::optional<StoreFault> fault = FaultOf(facts, file)) return fault;
    }
    return std::nullopt;
}

bool SQLite::CheckOpen() const {
    if (!m_pDB) LogSQLiteError("DB not open yet");
    return m_pDB != nullptr;
}

void SQLite::Refuse(const StoreFault& fault) {
    if (m_WriteFault == fault) return;
    m_WriteFault = fault;
    if (m_OnRefusal) m_OnRefusal(fault);
}

int SQLite::OnCommitted(void* self, sqlite3* db, const char* name, int pages) {
    static_cast<SQLite*>(self)->m_isCommitted = true;
    // In place of SQLite's own hook, which this one replaces.
    if (pages >= kCheckpointPages) sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}
