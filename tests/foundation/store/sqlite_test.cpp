/*
 * Checks the SQLite store on a real file: typed values, the text dump and its replay,
 * transactions, a killed process, file modes, the size of the log and a file that is no database.
 * YProfile writes through the same single store that DB() returns, so its settings serve as test
 * data throughout. Several tests read the result with the sqlite3 command, a process of its own
 * that sees just what was committed. Expected warnings are allowed before the step that logs them.
 */
#include "foundation/store/sqlite.h"

#include <sys/stat.h>

#include <QDir>

#include <csignal>

#include "engine/core/folders.h"
#include "foundation/store/profile.h"
#include "foundation/store/transaction.h"
#include "support/command.h"
#include "support/rig.h"

namespace {

using SQLiteTest = Rig;

SQLite& DB() { return SQLite::GetInstance(); }
// Worked out at each call, because a test may switch the data folder while it runs.
QString StorePath() { return Folders::Data() + "/Profile.db"; }

TEST_F(SQLiteTest, EachValueIsReadByItsOwnType) {
    ASSERT_TRUE(DB().ExecNon("CREATE TABLE other(x); CREATE TABLE t(x);"));
    // NULL and the empty blob are both here because they must stay distinct when read. The other
    // blob holds a zero byte, so its length is given.
    const QVariantList values{QVariant(), 7, 0.1, "it's\n棋", QByteArray("\0\1", 2), QByteArray()};
    for (const QVariant& value : values) EXPECT_TRUE(DB().ExecNon("INSERT INTO t VALUES(?)", {value}));

    AllowWarning("SQLiteEx error: Invalid parameter type bool.");
    EXPECT_FALSE(DB().ExecNon("INSERT INTO t VALUES(?)", {true}));
    // A real comes back as a float, hence 0.1F: the double 0.1 would not compare equal to it.
    EXPECT_EQ(DB().Exec("SELECT x FROM t"),
              (SQLite::Rows{{values[0]}, {7}, {0.1F}, {values[3]}, {values[4]}, {values[5]}}));
    // An empty table gives a result with no rows, whereas the failed query below gives no result
    // at all.
    EXPECT_EQ(DB().Exec("SELECT x FROM other"), SQLite::Rows());
    AllowWarning("SQLiteEx error: [SQLITE_ERROR] no such table: nowhere -> SELECT x FROM nowhere");
    EXPECT_FALSE(DB().Exec("SELECT x FROM nowhere"));
}

TEST_F(SQLiteTest, TheDumpHasItsFormatAndTheSqlite3CommandReadsIt) {
    YProfile::SetString("k", "v\n'");
    ASSERT_TRUE(DB().ExecNon(
        "CREATE TABLE [order](id INTEGER PRIMARY KEY AUTOINCREMENT,\r\n a, b, c, d REAL); CREATE TABLE skipped(x);"
        "INSERT INTO [order] VALUES(-3, '', NULL, X'00ff', 1.5);"));
    // ReadDB takes the dump line by line, so no statement may hold a line break. Text is therefore
    // written in hex, "v\n'" as 76 0A 27, and the break inside the CREATE statement is dropped.
    // The real is quoted as '1.5', which the REAL column turns back into a number.
    const QString dump = DB().DumpDB({"skipped"}).value();
    EXPECT_EQ(dump,
              "PRAGMA foreign_keys=OFF;\nBEGIN TRANSACTION;\n"
              "DROP TABLE IF EXISTS profile;\n"
              "CREATE TABLE [profile] ([Name] TEXT PRIMARY KEY, [Value] TEXT);\n"
              "INSERT INTO \"profile\" VALUES(CAST(X'6B' AS TEXT),CAST(X'760A27' AS TEXT));\n"
              "DROP TABLE IF EXISTS \"order\";\n"
              "CREATE TABLE [order](id INTEGER PRIMARY KEY AUTOINCREMENT, a, b, c, d REAL);\n"
              "INSERT INTO \"order\" VALUES(-3,CAST(X'' AS TEXT),NULL,X'00FF','1.5');\n"
              "COMMIT;\n");
    EXPECT_EQ(RunCommand("sqlite3", {"-bail"}, dump.toUtf8() + "SELECT * FROM profile;"), "k|v\n'\n");

    // The replay drops the table before filling it, so this row must be gone afterwards.
    YProfile::SetString("stale", "replaced by the replay");
    ASSERT_TRUE(DB().ReadDB(dump.split('\n')));
    EXPECT_EQ(RunCommand("sqlite3", {StorePath(), "SELECT * FROM profile"}), "k|v\n'\n");
    ASSERT_TRUE(DB().EmptyDB());
    ASSERT_TRUE(DB().ReadDB(dump.split('\n')));
    EXPECT_EQ(DB().DumpDB({"skipped"}), dump);
}

TEST_F(SQLiteTest, ADamagedOrHostileDumpChangesNothing) {
    AllowWarning("SQLiteEx error");
    YProfile::SetInt("Point", 900);
    const auto before = DB().DumpDB();
    // On its own this would leave an empty profile table, so if any of it were kept, the dump
    // would differ from the one taken before.
    const QString head = "BEGIN TRANSACTION;\nDROP TABLE IF EXISTS profile;\nCREATE TABLE profile(Name, Value);\n";
    const QString elsewhere = Folders::Data() + "/elsewhere.db";

    QStringList dumps{"", head, "BEGIN TRANSACTION;\nDROP TABLE profile;\nCOMMIT;\n"};
    for (const QString& line :
         QStringList{"INSERT INTO profile VALUES(X'6", "INSERT INTO profile VALUES(1);", "COMMIT;\nnonsense;",
                     "ROLLBACK;", "RELEASE guard;", "ATTACH '" + elsewhere + "' AS e;",
                     "VACUUM INTO '" + elsewhere + "';", "PRAGMA writable_schema=ON;",
                     "CREATE TRIGGER t AFTER INSERT ON profile BEGIN SELECT 1; END;", "CREATE VIEW v AS SELECT 1;",
                     "CREATE INDEX i ON profile(Name);", "CREATE TEMP TABLE profile(x);", "CREATE TABLE c AS SELECT 1;",
                     "DELETE FROM profile;", "DELETE FROM sqlite_master;", "UPDATE profile SET Value=0;",
                     "INSERT INTO profile VALUES(1, zeroblob(9));", "CREATE TABLE c(x); DELETE FROM profile;"}) {
        // Each line stands between a good start and a good end, so that it alone can be the reason
        // for the refusal. Some are valid SQL, such as the DELETE, and are refused all the same.
        dumps += head + line + "\nCOMMIT;\n";
    }
    for (const QString& dump : dumps) {
        SCOPED_TRACE(dump.toStdString());
        EXPECT_FALSE(DB().ReadDB(dump.split('\n')));
        EXPECT_EQ(DB().DumpDB(), before);
        EXPECT_FALSE(DB().IsInTransaction());
    }
    EXPECT_FALSE(QFile::exists(elsewhere));
    // The same head is accepted with a plain COMMIT, which shows that the refusals above were not
    // due to the head.
    EXPECT_TRUE(DB().ReadDB((head + "COMMIT;").split('\n')));
}

TEST_F(SQLiteTest, ATransactionKeepsAllOfItsWritesOrNone) {
    AllowWarning("no such table");
    {
        const SQLTransaction failing;
        YProfile::SetInt("Lost", 1);
        // One failed statement condemns the whole scope: "Lost" was written without error and is
        // undone too.
        DB().ExecNon("DELETE FROM nowhere");
    }
    {
        const SQLTransaction outer;
        YProfile::SetInt("Kept", 1);
        try {
            const SQLTransaction inner;
            YProfile::SetInt("Thrown", 1);
            // The exception undoes the inner scope alone; the outer one goes on and commits
            // "Kept".
            throw std::runtime_error("ends the inner scope");
        } catch (const std::runtime_error&) {
        }
    }
    EXPECT_EQ(RunCommand("sqlite3", {StorePath(), "SELECT Name FROM profile"}), "Kept\n");
}

TEST_F(SQLiteTest, AKilledProcessLosesNoFinishedWrite) {
    const auto writeAndDie = [] {
        YProfile::SetInt("Finished", 1);
        const SQLTransaction unfinished;
        YProfile::SetInt("Unfinished", 1);
        // SIGKILL runs no destructor, so the transaction is neither committed nor rolled back by
        // the program. EXPECT_EXIT runs this in a child process, and the test then looks at what
        // the child left.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(YProfile::HasKey("Finished"));
    EXPECT_FALSE(YProfile::HasKey("Unfinished"));
}

TEST_F(SQLiteTest, TheStoreIsTheUsersAloneWhateverTheUmaskAndOneFileOnceClosed) {
    const auto files = [](const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); };
    const auto expectPrivate = [] {
        for (const char* file : {"", "-wal", "-shm"}) {
            struct stat facts{};
            ASSERT_EQ(stat(qPrintable(StorePath() + file), &facts), 0) << file;
            EXPECT_EQ(facts.st_mode & 0777, 0600) << file;
        }
    };
    // A folder that anyone can write is refused as a data folder, but one that the program makes in it serves.
    const QString sticky = Folders::Data() + "/sticky";
    ASSERT_EQ(mkdir(qPrintable(sticky), 0), 0);
    // The umask trims the mode given to mkdir but not the one given to chmod, so the mode is set
    // here.
    ASSERT_EQ(chmod(qPrintable(sticky), 01777), 0);
    const QString folder = sticky + "/data";
    ASSERT_TRUE(Folders::UseData(folder));
    // With no umask to narrow them, the files can be 0600 only if the store sees to it. The old
    // value is put back after the second opening, as the umask holds for the whole process.
    const mode_t umaskBefore = umask(0);
    DB().RestartDB();
    YProfile::SetString("Kept", "yes");
    expectPrivate();
    DB().CloseDB();
    EXPECT_EQ(files(folder), QStringList{"Profile.db"});

    // A kill leaves the log behind, and an earlier version left everything open to others.
    const auto writeAndDie = [] {
        // The parent has closed the store, so the child opens it for itself.
        DB().OpenDB();
        YProfile::SetString("Kept", "still");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(files(folder), (QStringList{"Profile.db", "Profile.db-shm", "Profile.db-wal"}));
    for (const QString& file : files(folder)) ASSERT_EQ(chmod(qPrintable(folder + '/' + file), 0666), 0);
    // Opening has to narrow all three files again and recover "still" from the log.
    DB().OpenDB();
    umask(umaskBefore);
    expectPrivate();
    EXPECT_EQ(YProfile::GetString("Kept", ""), "still");
}

/// The log is folded back into the database every thousand pages or so, and then written again from its start: it
/// does not grow with the writes of a long session.
TEST_F(SQLiteTest, TheLogStaysAboutAThousandPagesOverManyWrites) {
    // Each write is a transaction of its own, which adds a page of the table and one of its index to the log.
    for (int i = 0; i < 3000; ++i) YProfile::SetString("Key" + QString::number(i), QString(100, 'v'));
    const qint64 page = DB().Exec("PRAGMA page_size").value().value(0).value(0).toLongLong();
    // The log has a 32-byte header, then a 24-byte header before each page. With pages of 4096
    // bytes, 1000 frames make 32 + 1000 * 4120 = 4120032 bytes. Unfolded, 3000 writes of two pages
    // would come to some 6000 frames.
    const qint64 frames = (QFileInfo(StorePath() + "-wal").size() - 32) / (page + 24);
    EXPECT_GT(frames, 100);
    EXPECT_LT(frames, 1100);
    DB().RestartDB();
    EXPECT_EQ(YProfile::GetString("Key0", ""), QString(100, 'v'));
    EXPECT_EQ(YProfile::GetString("Key2999", ""), QString(100, 'v'));
}

TEST_F(SQLiteTest, AFileThatIsNoDatabaseIsLeftAlone) {
    const QByteArray contents = QByteArray("not a database ").repeated(100);
    // The file is in place before this test first uses the store, so the opening meets it.
    RunCommand("tee", {StorePath()}, contents);
    AllowWarning("DB not open yet");
    {
        const SQLTransaction guard;
        YProfile::SetInt("Point", 1);
    }
    // With the store not open, a read falls back to the default it was given.
    EXPECT_EQ(YProfile::GetInt("Point", 5), 5);
    EXPECT_FALSE(DB().EmptyDB() || DB().DumpDB());
    ASSERT_TRUE(DB().OpenFault());
    EXPECT_EQ(DB().OpenFault()->cause, StoreFault::Cause::Damaged);
    // The start-up tells it; the store itself logs nothing more than its refused writes.
    EXPECT_EQ(LogLines().filter("[YLib]").size(), LogLines().filter("DB not open yet").size());
    EXPECT_EQ(RunCommand("cat", {StorePath()}), contents);
}

}  // namespace
