// The shipped program, more than once on one data folder.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>

#include <csignal>

#include "engine/core/folders.h"
#include "support/command.h"
#include "support/plain_user.h"
#include "support/rig.h"

namespace {

class ShippedProgram : public Rig {
protected:
    /// The program on `folder`, drawing off the screen as the tests do, or with no display at all.
    static std::unique_ptr<QProcess> Start(const QString& folder, const QStringList& link = {},
                                           bool hasDisplay = true) {
        auto program = std::make_unique<QProcess>();
        program->setProcessChannelMode(QProcess::MergedChannels);
        if (!hasDisplay) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
            program->setProcessEnvironment(environment);
        }
        program->start(DARKCHESS_PROGRAM, QStringList{"--data-dir", folder} + link);
        EXPECT_TRUE(program->waitForStarted());
        return program;
    }

    static bool IsRunning(const QProcess* program) { return program->state() == QProcess::Running; }

    /// It listens for later starts once it is up.
    bool IsUp(const QString& folder) {
        return UntilReal([&] { return QFile::exists(folder + "/links.socket"); }, 60);
    }

    static void ExpectCleanEnd(QProcess* program) {
        program->terminate();
        ASSERT_TRUE(program->waitForFinished(30'000));
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->exitCode(), 0);
        EXPECT_FALSE(program->readAll().contains("[YLib]"));
    }

    /// The names, modes, sizes and times in a folder, and what its plain files hold; nothing where there is none.
    static QByteArray Snapshot(const QString& folder) {
        return RunCommand("sh", {"-c",
                                 "cd \"$0\" 2>/dev/null || exit 0; ls -lA --time-style=full-iso; "
                                 "find . -type f -exec sha1sum {} + | sort",
                                 folder});
    }

    static int Mode(const QString& path) {
        struct stat facts{};
        return stat(qPrintable(path), &facts) == 0 ? int(facts.st_mode & 07777) : -1;
    }
};

class OneCopy : public ShippedProgram {
protected:
    void SetUp() override {
        // The first start shows the privacy policy in the browser, which trips the sanitizers by itself.
        if (DARKCHESS_SANITIZED) GTEST_SKIP() << "The browser can't run under sanitizers";
    }
};

using RefusedStart = ShippedProgram;

/// Each of these starts says why in one line and ends at once, however many start at once, wherever no one could see
/// a window: without a display, or where it would be drawn in memory only, as in a script or a CI job, where no one
/// could close its message. It leaves the folder as it was.
TEST_F(RefusedStart, SaysWhyAndEndsAtOnceWhereNoOneCanSeeTheWindow) {
    const QString root = Folders::Data();
    const QString shared = root + "/shared";
    ASSERT_EQ(mkdir(qPrintable(shared), 0700), 0);
    ASSERT_EQ(chmod(qPrintable(shared), 01777), 0);
    const QString config = root + "/list.json";
    RunCommand("tee", {config}, "[]");
    // What stands where the lock, the settings or the socket belong is named, and can be moved aside.
    const QString moveAside = "; move it aside, or choose another folder with --data-dir";
    const QString lock = "can't use %1/Instance.lock as the data folder's lock: ";
    const QString socket = "can't use %1/links.socket as the data folder's socket: ";
    // Given back both, as the program makes it for both.
    const QString giveBack = "; use chmod u+rw %1/Instance.lock, or choose another folder with --data-dir";
    const struct {
        QString name;   // The data folder, in the temporary folder.
        QString plant;  // What is put there, and where.
        QStringList arguments;
        QString line;
    } cases[] = {
        {"configuration",
         "",
         {"--config", config},
         "the configuration file " + config +
             " holds an array, not a JSON object; correct the file, or start the game without --config"},
        {"shared",
         "",
         {},
         "can't use the data folder %1: all users can write in it (its mode is 1777); choose another folder with "
         "--data-dir"},
        {"lock-pipe", "mkfifo Instance.lock", {}, lock + "it is not a plain file" + moveAside},
        {"lock-link", "touch Target && ln -s Target Instance.lock", {}, lock + "it is a symbolic link" + moveAside},
        {"lock-folder", "mkdir Instance.lock", {}, lock + "it is not a plain file" + moveAside},
        // What its owner has closed stays closed, for the superuser too.
        {"lock-write-only",
         "touch Instance.lock && chmod 0200 Instance.lock",
         {},
         lock + "it can't be read" + giveBack},
        {"lock-closed",
         "touch Instance.lock && chmod 0000 Instance.lock",
         {},
         lock + "it can't be read or written" + giveBack},
        {"socket-link",
         "touch Instance.lock Target && ln -s Target links.socket",
         {},
         socket + "it is a symbolic link" + moveAside},
        {"socket-pipe", "touch Instance.lock && mkfifo links.socket", {}, socket + "it is not a socket" + moveAside},
        {"socket-file", "touch Instance.lock links.socket", {}, socket + "it is not a socket" + moveAside},
        {"socket-folder", "touch Instance.lock && mkdir links.socket", {}, socket + "it is not a socket" + moveAside},
        {"preferences",
         "touch Target Instance.lock && ln -s Target Preferences.ini",
         {},
         "can't use %1/Preferences.ini for the settings: it is a symbolic link" + moveAside},
        {"store",
         "touch Instance.lock Preferences.ini && head -c 11000 /dev/zero | tr '\\0' x >Profile.db",
         {},
         "can't open the store %1/Profile.db: the file is damaged or is not a store of this game; it is left as it "
         "is: rescue it or move it aside, then start the game again"},
    };
    // No platform at all is where there is no display.
    const QString platforms[] = {"", "offscreen", "minimal"};
    for (const auto& [name, plant, arguments, line] : cases) {
        const QString folder = name == "shared" ? shared : root + '/' + name;
        if (!plant.isEmpty()) {
            ASSERT_TRUE(Folders::UseData(folder));
            // As the program makes its own files, so that there is nothing for it to make or mend.
            RunCommand("sh", {"-c", "umask 077 && cd \"$0\" && " + plant, folder});
        }
        const QByteArray before = Snapshot(folder);
        for (const QString& platform : platforms) {
            SCOPED_TRACE((name + ' ' + platform).toStdString());
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(variable);
            if (!platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", platform);
            std::vector<std::unique_ptr<QProcess>> programs;
            for (int i = 0; i < 8; ++i) {
                auto& program = programs.emplace_back(std::make_unique<QProcess>());
                program->setProcessEnvironment(environment);
                program->start(DARKCHESS_PROGRAM, QStringList{"--data-dir", folder} + arguments);
            }
            for (const auto& program : programs) {
                // A guard against a start that never ends; not a measure of how soon it does.
                ASSERT_TRUE(program->waitForFinished(60'000)) << "it did not end";
                EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(program->exitCode(), EXIT_FAILURE);
                EXPECT_EQ(program->readAllStandardError().toStdString(),
                          ("darkchess: " + QString(line).replace("%1", folder) + '\n').toStdString());
            }
            EXPECT_EQ(Snapshot(folder).toStdString(), before.toStdString());
        }
    }
    EXPECT_EQ(Mode(shared), 01777);
}

/// Once the way out that a refusal gives is followed, the next start serves.
TEST_F(OneCopy, ServesOnceTheWayOutIsFollowed) {
    const struct {
        const char* name;
        const char* plant;
        const char* wayOut;  // What the user does, in the data folder, or nothing to run the command of the line.
    } cases[] = {
        {"socket", "mkdir links.socket", "mv links.socket aside"},
        {"lock", "touch Instance.lock && chmod 0000 Instance.lock", nullptr},
    };
    for (const auto& [name, plant, wayOut] : cases) {
        SCOPED_TRACE(name);
        const QString folder = Folders::Data() + '/' + name;
        ASSERT_TRUE(Folders::UseData(folder));
        RunCommand("sh", {"-c", QString("umask 077 && cd \"$0\" && ") + plant, folder});
        const auto refused = Start(folder, {}, false);
        ASSERT_TRUE(refused->waitForFinished(60'000));
        ASSERT_EQ(refused->exitCode(), EXIT_FAILURE);
        const QString line = refused->readAll();
        const QString command = wayOut ? QString(wayOut) : line.section("; use ", 1).section(", or choose", 0, 0);
        ASSERT_FALSE(command.isEmpty()) << line.toStdString();
        RunCommand("sh", {"-c", "cd \"$0\" && " + command, folder});

        const auto program = Start(folder);
        ASSERT_TRUE(IsUp(folder));
        struct stat facts{};
        ASSERT_EQ(lstat(qPrintable(folder + "/links.socket"), &facts), 0);
        EXPECT_TRUE(S_ISSOCK(facts.st_mode));
        ExpectCleanEnd(program.get());
    }
}

/// Under a umask that leaves the group and others their rights, all that the program makes is the user's alone, and
/// it makes nothing in the user's cache folder beside the data folder. Nor does it keep the templates that Qt compiles
/// anywhere on disk, as whoever could change them there would have the game run code of their own.
TEST_F(OneCopy, MakesNothingThatOthersMayUseWhateverTheUmask) {
    const QString folder = Folders::Data() + "/data";
    const QString cache = Folders::Data() + "/user-cache";
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CACHE_HOME", cache);
    // As a user has it, and not as the tests do.
    environment.remove("QML_DISABLE_DISK_CACHE");
    program.setProcessEnvironment(environment);
    program.setChildProcessModifier([] { umask(S_IWOTH); });
    program.start(DARKCHESS_PROGRAM, {"--data-dir", folder});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(IsUp(folder));
    ExpectCleanEnd(&program);
    EXPECT_FALSE(QFile::exists(cache));
    EXPECT_EQ(RunCommand("find", {folder, "-name", "*.qmlc"}).toStdString(), "");
    EXPECT_EQ(RunCommand("find", {folder, "-perm", "/077"}).toStdString(), "");
}

/// A script's `timeout` signals the program and then its process group, a moment apart, and a second signal that
/// comes at once is the same request: the program closes in order, with the store in one file and no socket left.
TEST_F(OneCopy, ClosesInOrderWhenTwoSignalsComeTogether) {
    const struct {
        const char* name;
        bool toTheGroup;
    } cases[] = {{"twice", false}, {"and its group", true}};
    for (const auto& [name, toTheGroup] : cases) {
        SCOPED_TRACE(name);
        const QString folder = Folders::Data() + "/signals";
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        // In a process group of its own, as timeout puts it.
        program.setChildProcessModifier([] { setpgid(0, 0); });
        program.start(DARKCHESS_PROGRAM, {"--data-dir", folder});
        ASSERT_TRUE(program.waitForStarted());
        ASSERT_TRUE(IsUp(folder));
        ASSERT_TRUE(QFile::exists(folder + "/Profile.db-wal"));
        const pid_t id = pid_t(program.processId());
        ASSERT_EQ(kill(id, SIGTERM), 0);
        if (toTheGroup) {
            ASSERT_EQ(kill(-id, SIGTERM), 0);
        } else {
            usleep(1000);
            ASSERT_EQ(kill(id, SIGTERM), 0);
        }
        ASSERT_TRUE(program.waitForFinished(30'000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden);
        EXPECT_TRUE(files.contains("Profile.db"));
        EXPECT_FALSE(files.contains("Profile.db-wal") || files.contains("Profile.db-shm") ||
                     files.contains("links.socket"))
            << files.join(' ').toStdString();
    }
}

/// A lock that its owner can't read is told by what its owner lacks, with the command that gives it back: for the
/// superuser, who could open it all the same, and for a plain user, whom the system refuses it. Once the command is
/// run, the next start takes the lock, and goes on as far as a start without a display goes.
class UnreadableLock : public ShippedProgram, public testing::WithParamInterface<bool> {};

TEST_P(UnreadableLock, IsToldWithTheCommandThatGivesItsRightsBack) {
    std::optional<PlainUser> user;
    QString root = Folders::Data();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(variable);
    if (GetParam()) {
        user.emplace();
        if (!user->IsActive()) GTEST_SKIP() << user->Why().toStdString();
        if (access(DARKCHESS_PROGRAM, X_OK) != 0) GTEST_SKIP() << "The plain user can't run the program";
        // Its own home, as the test's may be closed to it.
        root = user->Folder();
        environment.insert("HOME", root);
        environment.insert("XDG_RUNTIME_DIR", root);
    } else if (geteuid() != 0) {
        GTEST_SKIP() << "The superuser's way past the modes takes the superuser";
    }
    const auto start = [&](const QString& folder) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(DARKCHESS_PROGRAM, {"--data-dir", folder});
        EXPECT_TRUE(program.waitForFinished(60'000));
        EXPECT_EQ(program.exitCode(), EXIT_FAILURE);
        return QString(program.readAllStandardError());
    };
    const struct {
        const char* mode;
        const char* why;
    } cases[] = {{"0200", "it can't be read"}, {"0000", "it can't be read or written"}};
    for (const auto& [mode, why] : cases) {
        SCOPED_TRACE(mode);
        const QString folder = root + "/data-" + mode;
        const QString lock = folder + "/Instance.lock";
        RunCommand("sh", {"-c",
                          QString("umask 077 && mkdir \"$0\" && touch \"$0/Instance.lock\" && chmod ") + mode +
                              " \"$0/Instance.lock\"",
                          folder});
        const QString line = start(folder);
        EXPECT_EQ(line.toStdString(),
                  QString("darkchess: can't use %1 as the data folder's lock: %2; use chmod u+rw %1, or choose another "
                          "folder with --data-dir\n")
                      .arg(lock, why)
                      .toStdString());
        RunCommand("sh", {"-c", line.section("; use ", 1).section(", or choose", 0, 0)});
        EXPECT_EQ(start(folder).toStdString(),
                  "darkchess: there is no display to open a window on: DISPLAY is not set\n");
        EXPECT_EQ(Mode(lock), 0600);
    }
}

INSTANTIATE_TEST_SUITE_P(, UnreadableLock, testing::Bool(),
                         [](const auto& info) { return info.param ? "ForAPlainUser" : "ForTheSuperuser"; });

/// A user may remove the lock file by hand while the game runs: the copy that runs still answers on its socket, so a
/// later start hands its link to it rather than run beside it, and leaves its socket in place.
TEST_F(OneCopy, StaysTheOneCopyWhenItsLockFileIsRemoved) {
    const QString folder = Folders::Data() + "/data";
    const auto first = Start(folder);
    ASSERT_TRUE(IsUp(folder));
    ASSERT_TRUE(QFile::remove(folder + "/Instance.lock"));
    for (int start = 0; start < 2; ++start) {
        const auto later = Start(folder, {"darkchess://sign-in?e30="});
        ASSERT_TRUE(later->waitForFinished(30'000));
        EXPECT_EQ(later->exitCode(), 0);
        EXPECT_TRUE(IsRunning(first.get()));
        EXPECT_TRUE(QFile::exists(folder + "/links.socket"));
    }
    ExpectCleanEnd(first.get());
}

TEST_F(OneCopy, RunsOnAFolderHowEverItIsStartedAndEndsWithTheStoreInOneFile) {
    const QString folder = Folders::Data() + "/data";
    std::array programs{Start(folder), Start(folder)};
    ASSERT_TRUE(UntilReal([&] { return !IsRunning(programs[0].get()) || !IsRunning(programs[1].get()); }, 60));
    const bool isFirstLeft = IsRunning(programs[0].get());
    QProcess* left = programs[isFirstLeft ? 0 : 1].get();
    QProcess* ended = programs[isFirstLeft ? 1 : 0].get();
    EXPECT_EQ(ended->exitCode(), 0);
    EXPECT_EQ(ended->readAll(), "");
    ASSERT_TRUE(IsUp(folder));
    EXPECT_TRUE(IsRunning(left));

    const auto withLink = Start(folder, {"darkchess://sign-in?e30="});
    ASSERT_TRUE(withLink->waitForFinished(30'000));
    EXPECT_EQ(withLink->exitCode(), 0);
    const QString otherFolder = Folders::Data() + "/other";
    const auto other = Start(otherFolder);
    ASSERT_TRUE(IsUp(otherFolder));
    EXPECT_TRUE(IsRunning(left) && IsRunning(other.get()));

    ExpectCleanEnd(left);
    ExpectCleanEnd(other.get());
    EXPECT_EQ(Mode(folder), 0700);
    EXPECT_EQ(Mode(folder + "/Profile.db"), 0600);
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden);
    EXPECT_FALSE(files.contains("Profile.db-wal") || files.contains("Profile.db-shm") || files.contains("links.socket"))
        << files.join(' ').toStdString();
}

}  // namespace
