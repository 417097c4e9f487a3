// The store on a damaged file, a planted one, one that can only be read, and a full device.

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>

#include <map>
#include <optional>
#include <string>

#include "engine/core/folders.h"
#include "foundation/store/profile.h"
#include "foundation/store/sqlite.h"
#include "foundation/store/transaction.h"
#include "support/command.h"
#include "support/plain_user.h"
#include "support/rig.h"
#include "support/small_device.h"

namespace {

using Cause = StoreFault::Cause;

SQLite& DB() { return SQLite::GetInstance(); }
QString StorePath() { return Folders::Data() + "/Profile.db"; }
QByteArray Name(const QString& path) { return QFile::encodeName(path); }

class StoreFaultsTest : public Rig {
public:
    StoreFaultsTest() {
        DB().RefusedWrites([this](const StoreFault& fault) { m_Refusals += fault; });
    }

    /// Settings over several pages of the database, which is then closed and so one file.
    static void Play(int settings = 60) {
        DB().RestartDB();
        const SQLTransaction together;
        for (int i = 0; i < settings; ++i) YProfile::SetString("Setting" + QString::number(i), QString(200, 'x'));
    }

    /// Every entry of the data folder, with its mode, and a plain file's bytes or a link's target.
    static QMap<QString, QByteArray> Contents() {
        QMap<QString, QByteArray> contents;
        for (const QFileInfo& entry :
             QDir(Folders::Data())
                 .entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
            QFile file(entry.filePath());
            struct stat facts{};
            lstat(Name(entry.filePath()), &facts);
            contents[entry.fileName()] = QByteArray::number(facts.st_mode, 8) + ' ' +
                                         (entry.isSymLink() ? "-> " + Name(entry.symLinkTarget())
                                          : entry.isFile() && file.open(QFile::ReadOnly) ? file.readAll()
                                                                                         : "(no file)");
        }
        return contents;
    }

    /// A store with settings on a small device that is then filled to the last byte, and the warnings of the
    /// writes that it refuses allowed. Where no device can be mounted, it says why, and nothing is played.
    static std::unique_ptr<SmallDevice> PlayOnAFullDevice() {
        const QString small = Folders::Data() + "/small";
        EXPECT_EQ(mkdir(Name(small), 0700), 0);
        auto device = std::make_unique<SmallDevice>(small, 400);
        if (!device->IsMounted()) return device;
        EXPECT_TRUE(Folders::UseData(small));
        Play(30);
        device->Fill();
        AllowWarning("SQLITE_FULL");
        AllowWarning("database or disk is full");
        AllowWarning("The transaction was rolled back");
        return device;
    }

    /// Makes `folder` the data folder, with a store of its own that holds the game's tables: they are made once a run,
    /// and each folder's store needs its own.
    [[nodiscard]] static bool UseStoreIn(const QString& folder) {
        if (!Folders::UseData(folder)) return false;
        DB().RestartDB();
        SQLProfile::Init();
        return true;
    }

protected:
    static QString Integrity() { return RunCommand("sqlite3", {StorePath(), "PRAGMA integrity_check"}).trimmed(); }

    QList<StoreFault> m_Refusals;
};

void Overwrite(const QString& path, qint64 at, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QFile::ReadWrite) || !file.seek(at) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("the store can't be damaged");
    }
}

/// A database of another program at `path`, with a log of what it last did beside it as a kill leaves it.
void MakeOthers(const QString& path, const QString& log) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Name(path), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE notes (note TEXT); "
                           "INSERT INTO notes VALUES ('theirs')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    if (!log.isEmpty()) ASSERT_TRUE(QFile::copy(path + "-wal", log));
    sqlite3_close(other);
}

TEST_F(StoreFaultsTest, AStoreThatCanNotBeOpenedSaysWhyAndIsLeftByteForByte) {
    AllowWarning("Failed to open DB");
    AllowWarning("DB not open yet");
    const auto replace = [](const std::function<void(const QByteArray&)>& make) {
        return [make](const QString& path) {
            ASSERT_EQ(rename(Name(path), Name(path + ".old")), 0);
            make(Name(path));
        };
    };
    const struct {
        const char* name;
        std::function<void(const QString&)> damage;
        Cause cause;
        const char* file;
    } cases[] = {
        {"random bytes",
         [](const QString& path) {
             QByteArray noise(12 * 1024, 0);
             QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
             Overwrite(path, 0, noise);
         },
         Cause::Damaged, ""},
        {"cut to one page", [](const QString& path) { ASSERT_TRUE(QFile::resize(path, 4096)); }, Cause::Damaged, ""},
        {"first page zeroed", [](const QString& path) { Overwrite(path, 0, QByteArray(4096, 0)); }, Cause::Damaged, ""},
        {"a table's page zeroed", [](const QString& path) { Overwrite(path, 4096, QByteArray(4096, 0)); },
         Cause::Damaged, ""},
        {"a link", replace([](const QByteArray& path) { ASSERT_EQ(symlink(path + ".old", path), 0); }),
         Cause::SymbolicLink, ""},
        {"a pipe", replace([](const QByteArray& path) { ASSERT_EQ(mkfifo(path, 0600), 0); }), Cause::NotPlainFile, ""},
        {"a folder", replace([](const QByteArray& path) { ASSERT_EQ(mkdir(path, 0700), 0); }), Cause::NotPlainFile, ""},
        {"a link as its log", [](const QString& path) { ASSERT_EQ(symlink(Name(path), Name(path + "-wal")), 0); },
         Cause::SymbolicLink, "-wal"},
        {"a journal that is no plain file",
         [](const QString& path) { ASSERT_EQ(mkfifo(Name(path + "-journal"), 0600), 0); }, Cause::NotPlainFile,
         "-journal"},
        {"another user's", [](const QString& path) { ASSERT_EQ(chown(Name(path), 65534, 65534), 0); },
         Cause::OtherUsers, ""},
        {"another program's", replace([](const QByteArray& path) { MakeOthers(QFile::decodeName(path), {}); }),
         Cause::Damaged, ""},
        // SQLite can't tell whose a log is, and would fold this one in over the store.
        {"with another database's log", [](const QString& path) { MakeOthers(path + ".other", path + "-wal"); },
         Cause::Damaged, ""},
    };
    const QString root = Folders::Data();
    for (const auto& [name, damage, cause, file] : cases) {
        SCOPED_TRACE(name);
        // Only the superuser can give a file away.
        if (cause == Cause::OtherUsers && geteuid() != 0) continue;
        ASSERT_TRUE(Folders::UseData(root + '/' + name));
        Play();
        DB().CloseDB();
        damage(StorePath());
        // A mode that the group may read is given back as it was found too.
        if (struct stat facts{}; lstat(Name(StorePath()), &facts) == 0 && S_ISREG(facts.st_mode)) {
            ASSERT_EQ(chmod(Name(StorePath()), 0640), 0);
        }
        const auto before = Contents();

        DB().RestartDB();
        EXPECT_FALSE(DB().IsOpen());
        ASSERT_TRUE(DB().OpenFault());
        EXPECT_EQ(DB().OpenFault()->cause, cause);
        EXPECT_EQ(DB().OpenFault()->file, StorePath() + file);
        YProfile::SetString("Lost", "never written");
        EXPECT_EQ(YProfile::GetString("Lost", "default"), "default");
        EXPECT_EQ(Contents(), before);
    }
    // Once for each cause and file; the writes that followed were refused for the same reason.
    EXPECT_EQ(m_Refusals.size(), geteuid() == 0 ? 12 : 11);
}

TEST_F(StoreFaultsTest, AnEmptyFileIsAnEmptyStore) {
    Play();
    DB().CloseDB();
    ASSERT_TRUE(QFile::resize(StorePath(), 0));
    DB().OpenDB();
    EXPECT_FALSE(DB().OpenFault());
    YProfile::SetString("Kept", "yes");
    EXPECT_EQ(YProfile::GetString("Kept", ""), "yes");
    EXPECT_TRUE(m_Refusals.isEmpty());
}

TEST_F(StoreFaultsTest, ADataFolderPathTooLongForTheStoreIsToldAsSuchAndNothingIsMadeThere) {
    AllowWarning("Failed to open DB");
    const auto folderOf = [root = Folders::Data()](qsizetype length) {
        QString folder = root;
        while (folder.size() + 100 < length) folder += '/' + QString(99, 'd');
        return folder + '/' + QString(length - folder.size() - 1, 'e');
    };
    const qsizetype room = sqlite3_vfs_find(nullptr)->mxPathname - qsizetype(strlen("/Profile.db-journal"));
    ASSERT_TRUE(Folders::UseData(folderOf(room)));
    DB().RestartDB();
    EXPECT_FALSE(DB().OpenFault());
    YProfile::SetString("Kept", "yes");
    EXPECT_EQ(YProfile::GetString("Kept", ""), "yes");

    ASSERT_TRUE(Folders::UseData(folderOf(room + 1)));
    DB().RestartDB();
    ASSERT_TRUE(DB().OpenFault());
    EXPECT_EQ(DB().OpenFault()->cause, Cause::PathTooLong);
    EXPECT_THAT(DB().OpenFault()->Reason().toStdString(), testing::HasSubstr("path is longer than the store allows"));
    EXPECT_EQ(Contents().keys(), QStringList());
}

TEST_F(StoreFaultsTest, ARefusedWriteIsToldOnceWhileItsCauseLasts) {
    AllowWarning("attempt to write a readonly database");
    AllowWarning("Could not execute SQL statement");
    AllowWarning("Could not finalize SQL statement");
    YProfile::SetString("Before", "kept");
    const auto refuse = [](bool isRefused) {
        ASSERT_TRUE(DB().ExecNon(isRefused ? "PRAGMA query_only=1" : "PRAGMA query_only=0"));
    };

    refuse(true);
    YProfile::SetString("First", "lost");
    {
        const SQLTransaction together;
        YProfile::SetInt("Second", 1);
        YProfile::SetInt("Third", 1);
    }
    YProfile::RemoveKey("Before");
    ASSERT_EQ(m_Refusals.size(), 1);
    EXPECT_EQ(m_Refusals[0], (StoreFault{Cause::NoPermission, StorePath(), {}}));
    // A query at fault is nobody's business but the program's.
    AllowWarning("no such table");
    DB().ExecNon("DELETE FROM nowhere");
    EXPECT_EQ(m_Refusals.size(), 1);

    // Statements that write nothing prove nothing; a write that is kept ends the cause.
    refuse(false);
    EXPECT_EQ(m_Refusals.size(), 1);
    YProfile::SetString("Later", "kept");
    refuse(true);
    YProfile::SetString("Again", "lost");
    EXPECT_EQ(m_Refusals.size(), 2);
    refuse(false);
    EXPECT_EQ(RunCommand("sqlite3", {StorePath(), "SELECT Name FROM profile ORDER BY Name"}), "Before\nLater\n");
}

/// Each file of the store in `folder` as it stands: its mode, size and time of change, and a digest of its bytes where
/// they can be read.
std::map<std::string, std::string> Prints(const QString& folder) {
    std::map<std::string, std::string> prints;
    for (const char* name : {"Profile.db", "Profile.db-wal", "Profile.db-shm"}) {
        const QString path = folder + '/' + name;
        struct stat facts{};
        if (lstat(Name(path), &facts) != 0) continue;
        QFile file(path);
        prints[name] = QString("%1 %2 bytes, changed %3.%4, %5")
                           .arg(facts.st_mode, 0, 8)
                           .arg(qint64(facts.st_size))
                           .arg(qint64(facts.st_mtim.tv_sec))
                           .arg(qint64(facts.st_mtim.tv_nsec), 9, 10, QChar('0'))
                           .arg(file.open(QFile::ReadOnly)
                                    ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
                                    : "unreadable")
                           .toStdString();
    }
    return prints;
}

TEST_F(StoreFaultsTest, AStoreRemovedOrMovedAsideWhileOpenIsToldAtTheNextWrite) {
    enum class Then { Removed, PutBack, ClosedAndPutBack };
    const QString root = Folders::Data();
    for (const Then then : {Then::Removed, Then::PutBack, Then::ClosedAndPutBack}) {
        SCOPED_TRACE(then == Then::Removed   ? "removed"
                     : then == Then::PutBack ? "moved aside and put back"
                                             : "moved aside, closed there and put back");
        const QString folder = root + "/moved" + QString::number(int(then));
        const QString aside = folder + ".aside";
        ASSERT_TRUE(UseStoreIn(folder));
        Play(3);
        m_Refusals.clear();
        ASSERT_TRUE(then == Then::Removed ? QDir(folder).removeRecursively() : QDir().rename(folder, aside));
        YProfile::SetString("Lost", "somewhere");
        YProfile::SetString("Lost", "again");
        ASSERT_EQ(m_Refusals.size(), 1);
        EXPECT_EQ(m_Refusals[0].cause, Cause::Moved);
        EXPECT_EQ(m_Refusals[0].file, folder + "/Profile.db");
        if (then == Then::Removed) continue;
        // Closed where it now is, it is not written either, and keeps its log as it is.
        if (then == Then::ClosedAndPutBack) {
            const auto before = Prints(aside);
            DB().CloseDB();
            EXPECT_EQ(Prints(aside), before);
            EXPECT_TRUE(before.contains("Profile.db-wal"));
        }
        // Put back, it takes the writes again, and has kept every one before.
        ASSERT_TRUE(QDir().rename(aside, folder));
        if (then == Then::ClosedAndPutBack) DB().OpenDB();
        YProfile::SetString("Kept", "at last");
        DB().RestartDB();
        EXPECT_EQ(YProfile::GetString("Kept", ""), "at last");
        EXPECT_EQ(YProfile::GetString("Setting2", ""), QString(200, 'x'));
        EXPECT_EQ(m_Refusals.size(), 1);
        DB().CloseDB();
    }
}

/// Follows a store's way out as the user would, in a shell.
void RunWayOut(const StoreFault& fault) {
    ASSERT_EQ(fault.Remedy().step, StoreFault::WayOut::Step::RunCommand) << fault.Line().toStdString();
    RunCommand("sh", {"-c", fault.Remedy().command});
}

enum class Acting { AsTheSuperuser, AsAPlainUser };

const char* NameOf(Acting acting) { return acting == Acting::AsTheSuperuser ? "AsTheSuperuser" : "AsAPlainUser"; }
void PrintTo(Acting acting, std::ostream* out) { *out << NameOf(acting); }

/// A test run once as the superuser, whose writes pass whatever the modes say, and once as a user whom the system holds
/// to them. Around is a folder of that user's own, whose name the shell would read otherwise, to hold a data folder for
/// each case.
class StoreFaultsOfEachUserTest : public StoreFaultsTest, public testing::WithParamInterface<Acting> {
protected:
    void SetUp() override {
        if (GetParam() == Acting::AsTheSuperuser) {
            if (geteuid() != 0) GTEST_SKIP() << "the superuser's writes pass whatever the mode; this is no superuser";
            m_Around = Folders::Data();
        } else {
            m_User.emplace();
            if (!m_User->IsActive()) GTEST_SKIP() << m_User->Why().toStdString();
            m_Around = m_User->Folder();
        }
        m_Around += "/it's; a b";
        ASSERT_EQ(mkdir(Name(m_Around), 0700), 0);
    }

    const QString& Around() const { return m_Around; }

private:
    std::optional<PlainUser> m_User;
    QString m_Around;
};

INSTANTIATE_TEST_SUITE_P(, StoreFaultsOfEachUserTest, testing::Values(Acting::AsTheSuperuser, Acting::AsAPlainUser),
                         [](const testing::TestParamInfo<Acting>& info) { return NameOf(info.param); });

/// Every file of the store that its owner has made read-only, or unreadable, is refused before SQLite opens any, for
/// the superuser too, who could use it all the same: it is named with the command that puts it right, and every file
/// is left as it was, its index included. Running that command lets the next start open the store.
TEST_P(StoreFaultsOfEachUserTest, AStoreFileThatCanOnlyBeReadIsRefusedAndLeftAsItIs) {
    AllowWarning("Failed to open DB");
    const QString played = Around() + "/played";
    const struct {
        const char* file;
        /// The store is left open as a kill leaves it, with its log and index beside it.
        bool isKilled;
        mode_t mode = 0400;
    } cases[] = {
        {"Profile.db", false},       {"Profile.db", true},          {"Profile.db-wal", true},
        {"Profile.db-shm", true},    {"Profile.db-journal", false}, {"Profile.db", false, 0200},
        {"Profile.db-wal", true, 0},
    };
    for (const auto& [file, isKilled, mode] : cases) {
        const QString folder = Around() + '/' + file + (isKilled ? ".killed" : ".closed") + QString::number(mode, 8);
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(Folders::UseData(played));
        Play(3);
        if (!isKilled) DB().CloseDB();
        ASSERT_EQ(mkdir(Name(folder), 0700), 0);
        for (const QString& name : QDir(played).entryList({"Profile.db*"}, QDir::Files)) {
            ASSERT_TRUE(QFile::copy(played + '/' + name, folder + '/' + name));
        }
        DB().CloseDB();
        const QString path = folder + '/' + file;
        if (!QFile::exists(path)) RunCommand("tee", {path}, "a journal left by a kill");
        ASSERT_EQ(chmod(Name(path), mode), 0);
        ASSERT_TRUE(Folders::UseData(folder));
        const auto before = Contents();

        DB().RestartDB();
        EXPECT_FALSE(DB().IsOpen());
        ASSERT_TRUE(DB().OpenFault());
        const bool canRead = (mode & S_IRUSR) != 0;
        EXPECT_EQ(*DB().OpenFault(), (StoreFault{canRead ? Cause::ReadOnly : Cause::Unreadable, path, {}}));
        const QString command = DB().OpenFault()->Remedy().command;
        EXPECT_TRUE(command.startsWith(canRead ? "chmod u+w " : "chmod u+rw ")) << command.toStdString();
        EXPECT_TRUE(DB().OpenFault()->Line().endsWith(": it can't be " + QString(canRead ? "written" : "read") +
                                                      "; use " + command));
        EXPECT_EQ(Contents(), before);

        RunWayOut(*DB().OpenFault());
        DB().RestartDB();
        EXPECT_FALSE(DB().OpenFault());
        EXPECT_EQ(YProfile::GetString("Setting2", ""), QString(200, 'x'));
        DB().CloseDB();
    }
}

/// Each file of the store that its owner can close while the game runs, and how.
constexpr struct {
    const char* file;
    mode_t mode;
} kClosedDuringPlay[] = {
    {"Profile.db", 0400}, {"Profile.db-wal", 0400}, {"Profile.db-shm", 0400}, {"Profile.db", 0200}};

/// A file of the open store that its owner makes read-only, or unreadable, refuses the writes from then on, for the
/// superuser too and whatever handles are open: a transaction under way is undone, the refusal is told once with that
/// file and its command, and no file changes. Once the command has run, the next write is kept.
TEST_P(StoreFaultsOfEachUserTest, AStoreFileMadeReadOnlyWhileOpenRefusesWritesUntilItsCommand) {
    for (const auto& [file, mode] : kClosedDuringPlay) {
        const QString folder = Around() + '/' + file + QString::number(mode, 8);
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(UseStoreIn(folder));
        Play(3);
        m_Refusals.clear();
        const QString path = folder + '/' + file;
        ASSERT_TRUE(QFile::exists(path));
        QMap<QString, QByteArray> before;
        {
            const SQLTransaction together;
            YProfile::SetString("Lost", "begun before");
            ASSERT_EQ(chmod(Name(path), mode), 0);
            before = Contents();
            YProfile::SetString("Lost", "within");
        }
        EXPECT_FALSE(DB().IsInTransaction());
        YProfile::SetString("Lost", "after");
        YProfile::SetInt("LostToo", 1);
        EXPECT_EQ(Contents(), before);
        const bool canRead = (mode & S_IRUSR) != 0;
        ASSERT_EQ(m_Refusals.size(), 1);
        EXPECT_EQ(m_Refusals[0], (StoreFault{canRead ? Cause::ReadOnly : Cause::Unreadable, path, {}}));

        RunWayOut(m_Refusals[0]);
        YProfile::SetString("Kept", "after the command");
        EXPECT_EQ(m_Refusals.size(), 1);
        DB().RestartDB();
        EXPECT_EQ(YProfile::GetString("Kept", ""), "after the command");
        EXPECT_FALSE(YProfile::HasKey("Lost"));
        EXPECT_FALSE(YProfile::HasKey("LostToo"));
        EXPECT_EQ(YProfile::GetString("Setting2", ""), QString(200, 'x'));
        DB().CloseDB();
    }
}

/// A file of the store that its owner makes read-only or unreadable during play is not written at the close either,
/// whatever handles are open: the log is not folded in, and stays as it is with every game. The next start names the
/// file, and once its command has run, every game is there.
TEST_P(StoreFaultsOfEachUserTest, AStoreFileMadeReadOnlyDuringPlayIsNotWrittenAtTheCloseAndKeepsEveryGame) {
    AllowWarning("Failed to open DB");
    constexpr int kGames = 5;
    for (const auto& [file, mode] : kClosedDuringPlay) {
        const QString folder = Around() + '/' + file + QString::number(mode, 8);
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(UseStoreIn(folder));
        // Each game is kept as it ends, in the log.
        for (int game = 0; game < kGames; ++game) YProfile::SetString("Game" + QString::number(game), "won");
        const QString path = folder + '/' + file;
        ASSERT_EQ(chmod(Name(path), mode), 0);
        const auto before = Prints(folder);
        ASSERT_EQ(before.size(), 3);

        DB().CloseDB();
        EXPECT_EQ(Prints(folder), before);
        DB().RestartDB();
        ASSERT_TRUE(DB().OpenFault());
        EXPECT_EQ(DB().OpenFault()->file, path);
        EXPECT_EQ(Prints(folder), before);

        RunWayOut(*DB().OpenFault());
        DB().RestartDB();
        ASSERT_FALSE(DB().OpenFault());
        for (int game = 0; game < kGames; ++game) EXPECT_TRUE(YProfile::HasKey("Game" + QString::number(game)));
        DB().CloseDB();
    }
}

/// A file of the store that is given a second name, or another owner, during play is written no more, as it would be
/// refused at the start: not by the next save, and not at the close, which leaves the log as it is.
TEST_P(StoreFaultsOfEachUserTest, AStoreFileGivenAnotherNameOrOwnerDuringPlayIsWrittenNoMore) {
    AllowWarning("Failed to open DB");
    const struct {
        const char* file;
        Cause cause;
    } cases[] = {{"Profile.db", Cause::ManyNames},
                 {"Profile.db-wal", Cause::ManyNames},
                 {"Profile.db", Cause::OtherUsers},
                 {"Profile.db-shm", Cause::OtherUsers}};
    for (const auto& [file, cause] : cases) {
        // Only the superuser can give a file away.
        if (cause == Cause::OtherUsers && geteuid() != 0) continue;
        const QString folder = Around() + '/' + file + (cause == Cause::ManyNames ? ".linked" : ".given");
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(UseStoreIn(folder));
        YProfile::SetString("Kept", "before");
        m_Refusals.clear();
        const QString path = folder + '/' + file;
        const QString other = Around() + "/other-name";
        if (cause == Cause::ManyNames) {
            ASSERT_EQ(link(Name(path), Name(other)), 0) << std::strerror(errno);
        } else {
            ASSERT_EQ(chown(Name(path), 65534, 65534), 0) << std::strerror(errno);
        }
        const auto before = Prints(folder);

        YProfile::SetString("Lost", "after");
        ASSERT_EQ(m_Refusals.size(), 1);
        EXPECT_EQ(m_Refusals[0], (StoreFault{cause, path, {}}));
        DB().CloseDB();
        EXPECT_EQ(Prints(folder), before);
        if (cause == Cause::ManyNames) ASSERT_EQ(unlink(Name(other)), 0);
    }
}

TEST_F(StoreFaultsTest, APlantedLogMakesNoStore) {
    AllowWarning("Failed to open DB");
    const QString elsewhere = Folders::Data() + "/elsewhere";
    RunCommand("tee", {elsewhere}, "not a log");
    ASSERT_TRUE(Folders::UseData(Folders::Data() + "/planted"));
    for (const char* file : {"-wal", "-shm"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(symlink(Name(elsewhere), Name(StorePath() + file)), 0);
        const auto before = Contents();
        DB().RestartDB();
        ASSERT_TRUE(DB().OpenFault());
        EXPECT_EQ(*DB().OpenFault(), (StoreFault{Cause::SymbolicLink, StorePath() + file, {}}));
        EXPECT_EQ(Contents(), before);
        ASSERT_EQ(unlink(Name(StorePath() + file)), 0);
    }
    EXPECT_EQ(RunCommand("cat", {elsewhere}), "not a log");
}

TEST_F(StoreFaultsTest, AFullDeviceAtTheStartIsToldAndTheStoreLeftAsItIs) {
    const QString played = Folders::Data();
    // Closed, the store is one file; a kill leaves it with its log, and such a store opens without a write.
    for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(isKilled ? "left by a kill" : "closed");
        ASSERT_TRUE(Folders::UseData(played));
        Play();
        if (!isKilled) DB().CloseDB();
        const QString small = played + (isKilled ? "/killed" : "/closed");
        ASSERT_EQ(mkdir(Name(small), 0700), 0);
        SmallDevice device(small, 200);
        if (!device.IsMounted()) GTEST_SKIP() << device.Why().toStdString();
        for (const QString& file : QDir(played).entryList({"Profile.db*"}, QDir::Files)) {
            ASSERT_TRUE(QFile::copy(played + "/" + file, small + "/" + file));
        }
        DB().CloseDB();
        ASSERT_TRUE(Folders::UseData(small));
        device.Fill();
        const QMap<QString, QByteArray> before = Contents();

        AllowWarning("Failed to open DB");
        DB().RestartDB();
        ASSERT_TRUE(DB().OpenFault()) << Contents().keys().join(",").toStdString();
        EXPECT_EQ(DB().OpenFault()->cause, Cause::NoSpace) << DB().OpenFault()->Line().toStdString();
        EXPECT_TRUE(LogLines().contains("[YLib] Failed to open DB: [SQLITE_FULL] " + StorePath()));
        EXPECT_EQ(Contents(), before);
        device.Free();
        DB().RestartDB();
        EXPECT_EQ(YProfile::GetString("Setting59", ""), QString(200, 'x'));
        DB().CloseDB();
    }
}

/// Where the store is new and the device has room for its database but not for the files beside it, the attempt is
/// refused, and takes away what it made.
TEST_F(StoreFaultsTest, ADeviceWithRoomForTooFewFilesIsToldAndGetsNoStore) {
    AllowWarning("Failed to open DB");
    for (const int files : {1, 2}) {
        SCOPED_TRACE(files);
        const QString small = Folders::Data() + "/room" + QString::number(files);
        ASSERT_EQ(mkdir(Name(small), 0700), 0);
        SmallDevice device(small, 400, files);
        if (!device.IsMounted()) GTEST_SKIP() << device.Why().toStdString();
        ASSERT_TRUE(Folders::UseData(small));
        DB().RestartDB();
        ASSERT_TRUE(DB().OpenFault()) << Contents().keys().join(",").toStdString();
        EXPECT_EQ(DB().OpenFault()->cause, Cause::NoSpace) << DB().OpenFault()->Line().toStdString();
        EXPECT_EQ(Contents(), (QMap<QString, QByteArray>{}));
        DB().CloseDB();
    }
}

TEST_F(StoreFaultsTest, AWriteToAFullDeviceIsToldAndTheNextOneWorksOnceThereIsSpace) {
    const std::unique_ptr<SmallDevice> device = PlayOnAFullDevice();
    if (!device->IsMounted()) GTEST_SKIP() << device->Why().toStdString();
    for (int game = 0; game < 3; ++game) {
        const SQLTransaction together;
        for (int i = 0; i < 200; ++i) YProfile::SetString(QString("Game%1.%2").arg(game).arg(i), QString(300, 'y'));
    }
    ASSERT_EQ(m_Refusals.size(), 1);
    EXPECT_EQ(m_Refusals[0].cause, Cause::NoSpace);
    EXPECT_FALSE(YProfile::HasKey("Game0.0"));

    device->Free();
    YProfile::SetString("Afterwards", "kept");
    EXPECT_EQ(YProfile::GetString("Afterwards", ""), "kept");
    EXPECT_EQ(YProfile::GetString("Setting29", ""), QString(200, 'x'));
    DB().CloseDB();
    EXPECT_EQ(Integrity(), "ok");
    EXPECT_EQ(m_Refusals.size(), 1);
}

/// A full device makes SQLite roll the whole transaction back. The rest of the scope must not be kept bit by bit, not
/// even once there is space again.
TEST_F(StoreFaultsTest, NothingOfAScopeIsKeptOnceItWasRolledBackThoughSpaceIsFreedWithinIt) {
    const std::unique_ptr<SmallDevice> device = PlayOnAFullDevice();
    if (!device->IsMounted()) GTEST_SKIP() << device->Why().toStdString();
    const auto write = [](const QString& key) { YProfile::SetString(key, QString(300, 'y')); };
    int rolledBackAt = 0;
    {
        const SQLTransaction together;
        while (DB().IsInTransaction() && rolledBackAt < 100'000) write("Scope" + QString::number(rolledBackAt++));
        ASSERT_FALSE(DB().IsInTransaction()) << "the device never filled";
        device->Free();
        for (int i = 0; i < 10; ++i) write("AfterSpace" + QString::number(i));
    }
    DB().RestartDB();
    const auto kept = DB().Exec("SELECT count(*) FROM profile WHERE Name LIKE 'Scope%' OR Name LIKE 'AfterSpace%'");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->value(0).value(0).toInt(), 0) << "rolled back after " << rolledBackAt << " writes";
    EXPECT_EQ(YProfile::GetString("Setting29", ""), QString(200, 'x'));
    DB().CloseDB();
    EXPECT_EQ(Integrity(), "ok");
}

TEST(StoreFault, NamesTheCauseInWordsAndLeavesAQueryAtFaultToTheProgram) {
    const QString file = "/data/Profile.db";
    const struct {
        std::optional<StoreFault> fault;
        std::optional<Cause> cause;
        const char* reason;
    } cases[] = {
        {StoreFault::FromSQLite(SQLITE_FULL, 0, file), Cause::NoSpace, "no space is left on the device"},
        {StoreFault::FromSQLite(SQLITE_IOERR_SHMSIZE, ENOSPC, file), Cause::NoSpace, "no space is left on the device"},
        {StoreFault::FromSQLite(SQLITE_NOTADB, 0, file), Cause::Damaged,
         "the file is damaged or is not a store of this game"},
        {StoreFault::FromSQLite(SQLITE_CANTOPEN, EACCES, file), Cause::NoPermission,
         "there is no permission to use the file"},
        {StoreFault::FromSQLite(SQLITE_IOERR_WRITE, EIO, file), Cause::System, "Input/output error"},
        // What another program holds has nothing to do with an error number left from before.
        {StoreFault::FromSQLite(SQLITE_BUSY, EACCES, file), Cause::System, "database is locked"},
        {StoreFault::FromSQLite(SQLITE_CONSTRAINT_UNIQUE, 0, file), std::nullopt, ""},
        {StoreFault::FromSQLite(SQLITE_ERROR, ENOSPC, file), std::nullopt, ""},
        {StoreFault::FromFlaw({.kind = FileFlaw::Kind::Link, .path = file}), Cause::SymbolicLink,
         "it is a symbolic link"},
        {StoreFault::FromFlaw({.kind = FileFlaw::Kind::NotPlainFile, .path = file}), Cause::NotPlainFile,
         "it is not a plain file"},
        {StoreFault::FromFlaw({.kind = FileFlaw::Kind::OtherUsers, .path = file, .owner = "nobody"}), Cause::OtherUsers,
         "it belongs to another user"},
        {StoreFault::FromFlaw(FileFlaw::OfError(EISDIR, file)), Cause::NotPlainFile, "it is not a plain file"},
        {StoreFault::FromFlaw(FileFlaw::OfError(EROFS, file)), Cause::NoPermission,
         "there is no permission to use the file"},
        {StoreFault::FromFlaw(FileFlaw::OfError(EMFILE, file)), Cause::System, "Too many open files"},
    };
    for (const auto& [fault, cause, reason] : cases) {
        SCOPED_TRACE(reason);
        ASSERT_EQ(fault.has_value(), cause.has_value());
        if (!fault) continue;
        EXPECT_EQ(fault->cause, *cause);
        EXPECT_EQ(fault->Reason(), reason);
        EXPECT_EQ(fault->file, file);
    }
}

/// Each line ends with what the user can do, which is what the window's message advises too.
TEST(StoreFault, EachLineEndsWithAWayOut) {
    using Step = StoreFault::WayOut::Step;
    const QString file = "/data/Profile.db";
    const auto lacking = [](const QString& path, mode_t lacks) {
        return StoreFault::FromFlaw(
            {.kind = FileFlaw::Kind::OwnerLacks, .path = path, .mode = 0600 & ~lacks, .isOwn = true, .lacks = lacks});
    };
    const struct {
        StoreFault fault;
        Step step;
        QString line;
    } cases[] = {
        {{Cause::NoSpace, file, {}},
         Step::FreeSpace,
         "no space is left on the device; free some space, then start the game again"},
        {lacking(file + "-wal", S_IWUSR), Step::RunCommand, "it can't be written; use chmod u+w /data/Profile.db-wal"},
        // What is read is written too, so both are given back.
        {lacking(file, S_IRUSR), Step::RunCommand, "it can't be read; use chmod u+rw /data/Profile.db"},
        {{Cause::PathTooLong, file, "4075"},
         Step::ShorterPath,
         "the data folder's path is longer than the store allows (4075 bytes); choose a folder with a shorter path "
         "with --data-dir"},
        {{Cause::Damaged, file, {}},
         Step::SeeToTheFile,
         "the file is damaged or is not a store of this game; it is left as it is: rescue it or move it aside, then "
         "start the game again"},
        {StoreFault::FromFlaw({.kind = FileFlaw::Kind::Link, .path = file}), Step::SeeToTheFile,
         "it is a symbolic link; it is left as it is: rescue it or move it aside, then start the game again"},
        {StoreFault::FromFlaw({.kind = FileFlaw::Kind::ManyNames, .path = file}), Step::MoveAside,
         "it has another name too, as a hard link; move it aside, then start the game again"},
    };
    for (const auto& [fault, step, line] : cases) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(fault.Remedy().step, step);
        EXPECT_EQ(fault.Line(), "can't open the store " + fault.file + ": " + line);
    }
    // A name that would break the line is written as the way out writes it, and the line stays one line.
    const StoreFault broken = lacking("/data/a\nb/Profile.db", S_IWUSR);
    EXPECT_EQ(
        broken.Line(),
        "can't open the store $'/data/a\\nb/Profile.db': it can't be written; use chmod u+w $'/data/a\\nb/Profile.db'");
}

}  // namespace
