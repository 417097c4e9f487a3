// The shipped program, on an X server of its own, is played from outside and killed at random moments while its games
// end. $KILL_ROUNDS makes a longer run, $KILL_LANES runs that many programs side by side, $KILL_SEED varies the run.

#include <sys/stat.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include "engine/core/folders.h"
#include "engine/core/random.h"
#include "foundation/store/sqlite.h"
#include "platform/player/single_player.h"
#include "platform/settings.h"
#include "shell/app.h"
#include "support/rig.h"
#include "support/x_server.h"

namespace {

int Setting(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

bool IsGreen(QColor color) { return color.green() > color.red() + 25 && color.green() > color.blue(); }
bool IsRed(QColor color) { return color.red() > color.green() + 60 && color.red() > color.blue() + 60; }
bool IsPale(QColor color) { return std::min({color.red(), color.green(), color.blue()}) > 190; }

/// Where the program's controls are, on a window of the canvas's own size. Each has a patch of its plain colour.
struct Spot {
    QPoint tap;
    QRect patch;
};
constexpr Spot kSingle{{990, 630}, {1090, 595, 30, 15}};
constexpr Spot kAccept{{797, 634}, {}};
constexpr Spot kPlay{{614, 420}, {}};
constexpr std::array<Spot, 3> kModes{{{{338, 352}, {230, 342, 30, 10}}, {{666, 352}, {}}, {{994, 352}, {}}}};
constexpr Spot kAuto{{1218, 694}, {1200, 684, 70, 20}};
constexpr Spot kResign{{1024, 694}, {}};
/// The soldier, to pick who moves first. On the board it flips or picks a piece.
constexpr Spot kPick{{278, 333}, {}};
constexpr Spot kConfirm{{792, 468}, {760, 470, 15, 10}};
constexpr QRect kDialogBody{400, 260, 30, 10};
constexpr Spot kNextGame{{1090, 662}, {972, 652, 15, 10}};

/// The size and time of the store's write-ahead log: a change is a write.
struct LogState {
    qint64 size = -1;
    qint64 nanoseconds = 0;
    bool operator==(const LogState&) const = default;
};

class KilledProgram : public Rig {
protected:
    enum class Kind { ResignAtWrite, ResignThenAnyTime, PlayAnyTime, PlayToWrite };
    static constexpr int kKinds = 4;
    /// So much that no purse runs dry and is refilled, which would make points out of nothing.
    static constexpr int kPurse = 100'000'000;
    static constexpr int kLastRole = 10;

    void SetUp() override {
        ASSERT_TRUE(App::Init());
        for (int role = 0; role <= kLastRole; ++role) UMO::GetSinglePoint(role, kPurse, false);
        // Resigning is allowed at once, as a game server may allow it, so that a short run has resignations.
        UMO::SetInt("EnableLoseTime", 0);
        m_Before = Read();
    }

    struct Counts {
        int games = 0;
        int modes = 0;
        int resigned = 0;
        int draws = 0;
        int lost = 0;
        qint64 purses = 0;
        qint64 ownPurse = 0;
        qint64 winPoint = 0;
        qint64 losePoint = 0;
    };

    static int Count(const char* counter) { return UMO::GetInt(QString("Single") + counter); }

    static Counts Read() {
        Counts counts{
            .games = Count("WinRound") + Count("LoseRound") + Count("DrawRound"),
            .modes = Count("ModeNormal") + Count("ModeObvEat") + Count("ModeRevEat"),
            .resigned = Count("RequestLose"),
            .draws = Count("DrawRound"),
            .lost = Count("LoseRound"),
            .ownPurse = UMO::GetSinglePoint(0, 0, false),
            .winPoint = Count("WinPoint"),
            .losePoint = Count("LosePoint"),
        };
        for (int role = 0; role <= kLastRole; ++role) counts.purses += UMO::GetSinglePoint(role, 0, false);
        return counts;
    }

    /// Every game in the store is whole: its counters, its variant and both purses moved together, or none did.
    void ExpectWhole(const Counts& now, const Counts& last) {
        EXPECT_EQ(SQLite::GetInstance().Exec("PRAGMA integrity_check;"), SQLite::Rows{{"ok"}});
        EXPECT_EQ(now.modes, now.games);
        EXPECT_EQ(now.purses, m_Before.purses);
        EXPECT_EQ(now.ownPurse - m_Before.ownPurse, now.winPoint - now.losePoint);
        EXPECT_LE(now.resigned, now.lost);
        EXPECT_GE(now.games, last.games);
        EXPECT_GE(now.resigned, last.resigned);
    }

    LogState Log() const {
        struct stat facts{};
        if (::stat(qPrintable(Folders::Data() + "/Profile.db-wal"), &facts) != 0) return {};
        return {facts.st_size, facts.st_mtim.tv_sec * 1'000'000'000 + facts.st_mtim.tv_nsec};
    }

    /// Polls until `condition` holds; false after `seconds`.
    static bool Within(double seconds, const std::function<bool()>& condition, int pollMicroseconds = 50'000) {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > seconds * 1000) return false;
            QThread::usleep(pollMicroseconds);
        }
        return true;
    }

    /// Taps `spot` until its patch shows what `isThere` wants.
    bool TapUntil(const Spot& spot, const QRect& patch, bool (*isThere)(QColor), double seconds = 30) {
        return Within(seconds, [&] {
            if (isThere(m_Display->Average(patch))) return true;
            m_Display->Tap(spot.tap);
            return Within(1.5, [&] { return isThere(m_Display->Average(patch)); });
        });
    }

    void Launch(QProcess& program) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_Display->Name);
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("XDG_CACHE_HOME", Folders::Cache());
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(DARKCHESS_PROGRAM, {"--data-dir", Folders::Data()});
        ASSERT_TRUE(program.waitForStarted());
    }

    /// From the start to a table against the computer; on `isAuto` the computer plays for the player too.
    bool SitDown(int mode, bool isAuto) {
        // The first start asks to accept the privacy policy and then the terms. A tap may come before a screen
        // takes taps, so each is repeated until the next screen shows.
        const bool hasModes = Within(90, [&] {
            const QColor single = m_Display->Average(kSingle.patch);
            if (IsRed(m_Display->Average(kModes[0].patch))) return true;
            m_Display->Tap(IsPale(single) ? kAccept.tap : IsGreen(single) ? kSingle.tap : kPlay.tap);
            QThread::msleep(1500);
            return false;
        });
        if (!hasModes) return false;
        m_Display->Tap(kModes[mode].tap);
        if (!Within(30, [&] { return IsRed(m_Display->Average(kAuto.patch)); })) return false;
        return !isAuto || TapUntil(kAuto, kAuto.patch, IsGreen);
    }

    /// Asks to resign, and confirms when `confirm` says so. Resigning is offered in the player's own turns, which
    /// come round within seconds.
    void Resign(const std::function<void()>& confirm) {
        std::ignore = Within(60, [&] {
            m_Display->Tap(kPick.tap);
            QThread::msleep(500);
            m_Display->Tap(kResign.tap);
            return Within(1, [&] {
                return IsRed(m_Display->Average(kConfirm.patch)) && IsPale(m_Display->Average(kDialogBody));
            });
        });
        confirm();
    }

    /// Waits for the store's first write after `before`, and lets the program go on for up to two milliseconds.
    bool AwaitWrite(const LogState& before, double seconds) {
        if (!Within(seconds, [&] { return Log() != before; }, 100)) return false;
        QThread::usleep(Random::Range(0, 2'000));
        return true;
    }

    /// Plays on, past each score board, for `seconds`.
    void PlayOn(double seconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < seconds * 1000) {
            if (IsRed(m_Display->Average(kNextGame.patch))) m_Display->Tap(kNextGame.tap);
            QThread::msleep(100);
        }
    }

    /// True when the kill came at a write of the store.
    bool Round(int round, bool isShort) {
        bool isAtWrite = false;
        const auto kind = Kind((round + Setting("KILL_SEED", 0)) % kKinds);
        QProcess program;
        Launch(program);
        const bool isResigning = kind == Kind::ResignAtWrite || kind == Kind::ResignThenAnyTime;
        if (!SitDown(Random::Range(0, int(kModes.size())), !isResigning)) {
            ++m_LostWay;
        } else {
            switch (kind) {
                case Kind::ResignAtWrite:
                    PlayOn(Random::Range(0.0, 3.0));
                    Resign([&] {
                        const LogState before = Log();
                        m_Display->Tap(kConfirm.tap);
                        isAtWrite = AwaitWrite(before, 10);
                    });
                    break;
                case Kind::ResignThenAnyTime:
                    PlayOn(Random::Range(0.0, 3.0));
                    Resign([&] {
                        m_Display->Tap(kConfirm.tap);
                        QThread::usleep(Random::Range(0, 1'500'000));
                    });
                    break;
                case Kind::PlayAnyTime: PlayOn(Random::Range(0.0, isShort ? 8.0 : 90.0)); break;
                case Kind::PlayToWrite:
                    // The first write after the table is laid is the end of a game, or a stake that grows.
                    PlayOn(1);
                    isAtWrite = AwaitWrite(Log(), 240);
                    break;
            }
        }
        program.kill();
        program.waitForFinished();
        const QString log = QString::fromUtf8(program.readAll());
        for (const char* fault : {"[YLib]", "Unhandled", "qrc:"}) {
            EXPECT_FALSE(log.contains(fault)) << "round " << round << ":\n" << log.toStdString();
        }
        return isAtWrite;
    }

    Counts m_Before;
    std::unique_ptr<XServer> m_Display;
    int m_LostWay = 0;
};

/// Runs the other lanes as copies of this test, each on a display and a store of its own.
QList<QProcess*> StartLanes(int lanes, int rounds) {
    QList<QProcess*> children;
    for (int lane = 1; lane < lanes; ++lane) {
        auto* child = new QProcess;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("KILL_LANES", "1");
        environment.insert("KILL_ROUNDS", QString::number(rounds));
        environment.insert("KILL_SEED", QString::number(Setting("KILL_SEED", 0) + lane));
        child->setProcessEnvironment(environment);
        child->setProcessChannelMode(QProcess::ForwardedChannels);
        child->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KilledProgram.*"});
        children += child;
    }
    return children;
}

TEST_F(KilledProgram, KeepsEachGameInTheStoreWholeOrNotAtAll) {
    // Its first start shows the privacy policy in the browser, which trips the sanitizers by itself.
    if (DARKCHESS_SANITIZED) GTEST_SKIP() << "The browser can't run under sanitizers";
    const int lanes = std::max(Setting("KILL_LANES", 1), 1);
    const int allRounds = std::max(Setting("KILL_ROUNDS", 3), 1);
    const int rounds = (allRounds + lanes - 1) / lanes;
    const QList<QProcess*> others = StartLanes(lanes, rounds);
    Random::Seed(Setting("KILL_SEED", 0) + 1);
    m_Display = std::make_unique<XServer>();

    Counts last = m_Before;
    int captured = 0;
    int atWrite = 0;
    int leftOut = 0;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SQLite::GetInstance().CloseDB();
        const bool isAtWrite = Round(round, allRounds < 2 * kKinds);
        SQLite::GetInstance().OpenDB();
        const Counts now = Read();
        ExpectWhole(now, last);
        captured += (now.games - last.games) - (now.draws - last.draws) - (now.resigned - last.resigned);
        atWrite += isAtWrite;
        leftOut += isAtWrite && now.games == last.games;
        last = now;
    }
    std::printf(
        "%d kills, %d at a write of the store (%d of which left no game), %d before reaching a table; "
        "games ended: %d, %d by resignation, %d drawn, %d by capture\n",
        rounds, atWrite, leftOut, m_LostWay, last.games - m_Before.games, last.resigned - m_Before.resigned,
        last.draws - m_Before.draws, captured);
    std::fflush(stdout);
    EXPECT_GT(last.games, m_Before.games) << "No game ended";
    EXPECT_LT(m_LostWay, std::max(rounds / 10, 1)) << "The program was seldom reached";

    for (QProcess* other : others) {
        other->waitForFinished(-1);
        EXPECT_EQ(other->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(other->exitCode(), 0) << "a lane failed";
        delete other;
    }
}

}  // namespace
