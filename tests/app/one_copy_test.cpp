// The shipped program, more than once on one data folder.

#include <sys/stat.h>

#include <QDir>
#include <QProcess>

#include "engine/core/folders.h"
#include "support/command.h"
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

/// Without a display, each of these starts says why in one line, however many start at once.
TEST_F(RefusedStart, OnAFolderThatOthersCanWriteOrWhatIsNoLockOrPreferencesThere) {
    const QString root = Folders::Data();
    const QString shared = root + "/shared";
    ASSERT_EQ(mkdir(qPrintable(shared), 0700), 0);
    ASSERT_EQ(chmod(qPrintable(shared), 01777), 0);
    struct Case {
        QString name;   // The data folder, in the temporary folder.
        QString plant;  // What is put there, and where.
        QString line;
    };
    // What stands where the lock or the settings belong is named, and can be moved aside.
    const QString moveAside = "; move it aside, or choose another folder with --data-dir";
    const QList<Case> cases{
        {"shared", "",
         "can't use the data folder %1: all users can write in it (its mode is 1777); choose another folder with "
         "--data-dir"},
        {"pipe", "mkfifo Instance.lock",
         "can't use %1/Instance.lock as the data folder's lock: it is not a plain file" + moveAside},
        {"link", "ln -s Target Instance.lock",
         "can't use %1/Instance.lock as the data folder's lock: it is a symbolic link" + moveAside},
        {"folder", "mkdir Instance.lock",
         "can't use %1/Instance.lock as the data folder's lock: it is not a plain file" + moveAside},
        {"preferences", "touch Instance.lock && ln -s Target Preferences.ini",
         "can't use %1/Preferences.ini for the settings: it is a symbolic link" + moveAside},
    };
    for (const auto& [name, plant, line] : cases) {
        SCOPED_TRACE(name.toStdString());
        const QString folder = root + '/' + name;
        if (!plant.isEmpty()) {
            ASSERT_TRUE(Folders::UseData(folder));
            RunCommand("sh", {"-c", "cd \"$0\" && touch Target && " + plant, folder});
        }
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        std::vector<std::unique_ptr<QProcess>> programs;
        for (int i = 0; i < 8; ++i) programs.push_back(Start(folder, {}, false));
        for (const auto& program : programs) {
            ASSERT_TRUE(program->waitForFinished(30'000));
            EXPECT_EQ(program->exitCode(), EXIT_FAILURE);
            EXPECT_EQ(program->readAll(), "darkchess: " + line.arg(folder).toUtf8() + '\n');
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }
    EXPECT_EQ(Mode(shared), 01777);
}

/// Where the window would be drawn in memory only, as in a script or a CI job, no one could close its message: each
/// of these starts says why in its one line and ends at once, as it does without a display, and leaves the folder as
/// it was.
TEST_F(RefusedStart, EndsAtOnceWhereNoOneCanSeeTheWindow) {
    const QString root = Folders::Data();
    const QString shared = root + "/shared";
    ASSERT_EQ(mkdir(qPrintable(shared), 0700), 0);
    ASSERT_EQ(chmod(qPrintable(shared), 01777), 0);
    const QString config = root + "/list.json";
    RunCommand("tee", {config}, "[]");
    const struct {
        QString name;  // The data folder, in the temporary folder.
        QString plant;
        QStringList arguments;
        QString named;  // What the line names.
    } cases[] = {
        {"configuration", "", {"--config", config}, config},
        {"shared", "", {}, shared},
        {"link", "touch Target && ln -s Target Instance.lock", {}, "Instance.lock"},
        {"pipe", "mkfifo Instance.lock", {}, "Instance.lock"},
        {"preferences", "touch Target Instance.lock && ln -s Target Preferences.ini", {}, "Preferences.ini"},
        {"store",
         "touch Instance.lock Preferences.ini && head -c 11000 /dev/zero | tr '\\0' x >Profile.db",
         {},
         "Profile.db"},
    };
    for (const auto& [name, plant, arguments, named] : cases) {
        const QString folder = name == "shared" ? shared : root + '/' + name;
        if (!plant.isEmpty()) {
            ASSERT_TRUE(Folders::UseData(folder));
            // As the program makes its own files, so that there is nothing for it to make or mend.
            RunCommand("sh", {"-c", "umask 077 && cd \"$0\" && " + plant, folder});
        }
        const QByteArray before = Snapshot(folder);
        for (const char* platform : {"offscreen", "minimal"}) {
            SCOPED_TRACE((name + ' ' + platform).toStdString());
            QProcess program;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(variable);
            environment.insert("QT_QPA_PLATFORM", platform);
            program.setProcessEnvironment(environment);
            program.start(DARKCHESS_PROGRAM, QStringList{"--data-dir", folder} + arguments);
            // A guard against a start that never ends; not a measure of how soon it does.
            ASSERT_TRUE(program.waitForFinished(60'000)) << "it did not end";
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), EXIT_FAILURE);
            const QString said = program.readAllStandardError();
            EXPECT_TRUE(said.startsWith("darkchess: ") && said.count('\n') == 1 && said.contains(named))
                << said.toStdString();
            EXPECT_EQ(Snapshot(folder).toStdString(), before.toStdString());
        }
    }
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
