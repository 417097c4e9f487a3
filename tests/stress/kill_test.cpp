// A process that ends games as fast as it can is killed at random moments. $KILL_ROUNDS makes a longer run.

#include <QProcess>
#include <QThread>

#include "engine/core/folders.h"
#include "engine/core/random.h"
#include "foundation/store/sqlite.h"
#include "rules/referee_rig.h"

namespace {

class KilledProcess : public RefereeRig {
protected:
    static int Count(const char* counter) { return UMO::GetInt(QString("Single") + counter); }
    static int Games() { return Count("WinRound") + Count("LoseRound") + Count("DrawRound"); }
};

/// The victim: it plays on the store of the test below, and gives up each game at its first turn.
TEST_F(KilledProcess, DISABLED_EndsGamesForEver) {
    ASSERT_TRUE(Folders::UseData(qEnvironmentVariable("KILL_DATA")));
    SQLite::GetInstance().RestartDB();
    App::g_Table.iBet = 1;
    core.StartGameSession();
    for (bool isFirst = true;; isFirst = false) {
        while (core.TableState == DCCore::State::DecideOffense) Ask("3009 0 1");
        Ask("3021 0");
        Ask("3036 0 0");
        if (isFirst) std::fputs("playing\n", stderr);
    }
}

TEST_F(KilledProcess, LeavesEachGameInTheStoreWholeOrNotAtAll) {
    // Enough that the losing purse never runs dry, which would make every further game worth nothing.
    constexpr int kReserve = 100'000'000;
    UMO::GetSinglePoint(0, kReserve, false);
    qputenv("KILL_DATA", Folders::Data().toUtf8());
    qputenv("TMPDIR", Folders::Cache().toUtf8());

    const int rounds = std::max(qEnvironmentVariableIntValue("KILL_ROUNDS"), 5);
    for (int round = 0; round < rounds; ++round) {
        const int gamesBefore = Games();
        SQLite::GetInstance().CloseDB();
        QProcess victim;
        victim.setReadChannel(QProcess::StandardError);
        victim.start(QCoreApplication::applicationFilePath(),
                     {"--gtest_also_run_disabled_tests", "--gtest_filter=*EndsGamesForEver"});
        ASSERT_TRUE(victim.waitForReadyRead(60'000));
        ASSERT_EQ(victim.readLine(), "playing\n");
        QThread::usleep(Random::Range(0, 50'000));
        victim.kill();
        victim.waitForFinished();

        SQLite::GetInstance().OpenDB();
        ASSERT_EQ(SQLite::GetInstance().Exec("PRAGMA integrity_check;"), SQLite::Rows{{"ok"}});
        ASSERT_GT(Games(), gamesBefore);
        ASSERT_EQ(Purse(0) + Purse(kOpponent), 2 * kPurse + kReserve);
        ASSERT_EQ(Purse(kOpponent) - kPurse, std::abs(Count("LosePoint")));
        ASSERT_EQ(Count("ModeNormal"), Games());
        ASSERT_EQ(Count("RequestLose"), Games());
    }
    std::printf("%d games survived %d kills\n", Games(), rounds);
}

}  // namespace
