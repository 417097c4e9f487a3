#pragma once

#include <sys/types.h>

#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

#include "foundation/store/store_fault.h"

struct sqlite3;

/// The one connection to "Profile.db" in the data folder, which only the user can read. Failures are logged and
/// answered, never thrown. The connection is closed when the program ends normally, which leaves the database as a
/// single file; but where a file of the store has been made read-only or unreadable, or moved, since it was opened,
/// nothing is folded into it then, and its log stays beside it with every write that it kept.
///
/// A store that can't be opened (damaged, not a plain file of the user's own, on a full device, or one whose file, log,
/// index or journal its owner has made read-only, which counts for the superuser too) is left exactly as it is, with
/// nothing made beside it, and there is then no connection; OpenFault says why. So is a write once the owner has made
/// a file of the open store read-only, or unreadable: it is refused before it reaches the files. A write that is
/// refused, by those modes, the file or its device, is told to the handler of RefusedWrites once while that cause
/// lasts: until a write is kept again, or the cause changes.
class SQLite {
public:
    /// Each entry is an int, a float, a QString, a QByteArray, or invalid for NULL.
    using Row = QVariantList;
    using Rows = QList<Row>;
    using FaultHandler = std::function<void(const StoreFault&)>;

    /// The first call opens the database.
    static SQLite& GetInstance();
    /// Why the store in the data folder can't be opened, found without making one where there is none: a store that is
    /// there is opened, as GetInstance opens it, and the other files are judged by what stands at their names.
    static std::optional<StoreFault> FaultOfStoreThere();

    void OpenDB();
    void CloseDB();
    void RestartDB();
    bool IsOpen() const { return m_pDB != nullptr; }
    bool IsInTransaction() const;
    /// Why the last attempt to open failed; none while the database is open.
    const std::optional<StoreFault>& OpenFault() const { return m_OpenFault; }
    /// Called on the thread of the write, in the middle of it: it must not use the store.
    void RefusedWrites(FaultHandler handler) { m_OnRefusal = std::move(handler); }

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
    friend class SQLTransaction;

    SQLite() { OpenDB(); }
    ~SQLite();

    static QString Path();
    std::optional<StoreFault> Open();
    std::optional<StoreFault> Connect(const QString& path);
    template <class Run>
    bool Write(Run run);
    template <class Run>
    bool Attempt(Run run);
    int RunScript(const QString& query);
    int RunStatement(const QString& query, const QVariantList& values);
    bool CheckOpen() const;
    void Refuse(const StoreFault& fault);
    static int OnCommitted(void* self, sqlite3* db, const char* name, int pages);

    /// Why the files of the store that is open can't take a write, or nothing: the file at the store's path is no
    /// longer the one that is open (removed or moved aside with its folder, it would take every write and keep none),
    /// or its owner has made it or its log or index read-only, or unreadable, since it was opened. That holds for the
    /// superuser too, whose writes the system would let through, and for anyone whose handles were opened before the
    /// change. Stats the three files, and opens none.
    std::optional<StoreFault> FileFault() const;
    /// Runs `query`, which ends a transaction by undoing it and writes nothing that is kept, whatever the files' modes.
    void Undo(const char* query);

    sqlite3* m_pDB = nullptr;
    /// The file that is open, as the system names it.
    std::pair<dev_t, ino_t> m_File{};
    int m_iFailedWrites = 0;
    /// Open transaction guards. SQLite rolls a whole transaction back on some failures (a full disk); the writes
    /// that would follow in the guard's scope are then refused, rather than kept one by one.
    int m_iGuards = 0;
    /// A transaction has reached the file since this was last cleared.
    bool m_isCommitted = false;
    std::optional<StoreFault> m_OpenFault;
    /// SQLite's code for the failure to open, for the log.
    int m_iOpenCode = 0;
    std::optional<StoreFault> m_WriteFault;
    FaultHandler m_OnRefusal;
};

namespace Extensions {

inline bool IsNullOrEmpty(const std::optional<SQLite::Rows>& rows) { return !rows || rows->isEmpty(); }

}  // namespace Extensions
