#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QThread>

#include "engine/core/folders.h"
#include "foundation/store/profile.h"
#include "foundation/store/sqlite.h"
#include "support/command.h"
#include "support/plain_user.h"
#include "support/rig.h"

namespace {

using CommandLineTest = Rig;

struct Ending {
    int exitCode;
    QString said;
};

/// The shipped program, to its end. `unset` names variables of the test's own environment to leave out.
Ending RunProgram(const QStringList& arguments, const QStringList& unset = {}, const QStringList& set = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset) environment.remove(name);
    for (const QString& pair : set) environment.insert(pair.section('=', 0, 0), pair.section('=', 1));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QCoreApplication::applicationDirPath() + "/darkchess", arguments);
    if (!game.waitForFinished()) throw std::runtime_error("the program did not end");
    return {game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1, game.readAllStandardError()};
}

/// Without a display; with one, the window says it too.
TEST_F(CommandLineTest, ABadConfigurationFileGivesOneLineAndAFailure) {
    const QString path = Folders::Data() + "/deployment.json";
    for (const char* contents :
         {static_cast<const char*>(nullptr), "", "[1]", "{\"url_base\": ", "{\"url_base\": 1}"}) {
        if (QFile file(path); contents && file.open(QFile::WriteOnly)) file.write(contents);
        const Ending run = RunProgram({"--config", path, "--data-dir", Folders::Data()},
                                      {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
        EXPECT_EQ(run.exitCode, EXIT_FAILURE);
        EXPECT_TRUE(run.said.count('\n') == 1 && run.said.startsWith("darkchess: ") && run.said.contains(path))
            << run.said.toStdString();
    }
}

TEST_F(CommandLineTest, AnUnknownConfigurationKeyIsNamedInOneLineAndTheStartGoesOn) {
    const QString path = Folders::Data() + "/deployment.json";
    if (QFile file(path); file.open(QFile::WriteOnly)) file.write(R"({"url_bsae": "https://example.invalid/"})");
    // The data folder that follows can't be made, which ends the start, in one more line where there is no display.
    const Ending run =
        RunProgram({"--config", path, "--data-dir", path + "/data"}, {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(run.exitCode, EXIT_FAILURE);
    const QStringList lines = run.said.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << run.said.toStdString();
    EXPECT_TRUE(lines[0].startsWith("darkchess: the configuration file " + path) && lines[0].endsWith("\"url_bsae\""));
    EXPECT_EQ(lines[1], "darkchess: can't make the data folder " + path +
                            "/data: Not a directory; choose another folder with --data-dir");
}

TEST_F(CommandLineTest, WithoutADisplayItSaysSoInOneLineAndHelpStillWorks) {
    const QStringList platform{"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"};
    const struct {
        QStringList set;
        const char* said;
    } cases[] = {
        {{}, "darkchess: there is no display to open a window on: DISPLAY is not set\n"},
        {{"DISPLAY=:4711"}, "darkchess: there is no display to open a window on: the display :4711 can't be reached\n"},
    };
    for (const auto& [set, said] : cases) {
        const Ending run = RunProgram({"--data-dir", Folders::Data()}, platform + QStringList{"DISPLAY"}, set);
        EXPECT_EQ(run.exitCode, EXIT_FAILURE);
        EXPECT_EQ(run.said, said);
    }
    for (const char* question : {"--help", "--version"}) {
        EXPECT_EQ(RunProgram({question}, platform + QStringList{"DISPLAY"}).exitCode, EXIT_SUCCESS) << question;
    }
}

/// A start that can't open a window makes no store where there is none, and still names one that is there and can't
/// be opened, leaving it as it is.
TEST_F(CommandLineTest, WithoutADisplayNoStoreIsMadeAndOneThatCanNotBeOpenedIsNamed) {
    const QStringList unset{"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};
    const QString fresh = Folders::Data() + "/fresh";
    Ending run = RunProgram({"--data-dir", fresh}, unset);
    EXPECT_EQ(run.exitCode, EXIT_FAILURE);
    EXPECT_EQ(run.said, "darkchess: there is no display to open a window on: DISPLAY is not set\n");
    EXPECT_EQ(QDir(fresh).entryList({"Profile.db*"}, QDir::Files | QDir::Hidden | QDir::System), QStringList());

    const QString folder = Folders::Data() + "/damaged";
    ASSERT_TRUE(QDir().mkdir(folder));
    const QByteArray damaged = QByteArray("no store of this game ").repeated(500);
    RunCommand("tee", {folder + "/Profile.db"}, damaged);
    run = RunProgram({"--data-dir", folder}, unset);
    EXPECT_EQ(run.exitCode, EXIT_FAILURE);
    EXPECT_TRUE(run.said.startsWith("darkchess: can't open the store " + folder + "/Profile.db: the file is damaged") &&
                run.said.count('\n') == 1)
        << run.said.toStdString();
    EXPECT_EQ(RunCommand("cat", {folder + "/Profile.db"}), damaged);
    EXPECT_EQ(QDir(folder).entryList({"Profile.db*"}, QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"Profile.db"});
}

/// What the shipped program says on a data folder whose store it can't open. Drawn off the screen, as the tests draw,
/// it then ends; on a display it would wait for the player to close its message, which says the same.
QByteArray SaidAboutTheStore(const QString& folder, const QProcessEnvironment& environment = {}) {
    QProcess game;
    if (!environment.isEmpty()) game.setProcessEnvironment(environment);
    game.setReadChannel(QProcess::StandardError);
    game.start(QCoreApplication::applicationDirPath() + "/darkchess", {"--data-dir", folder});
    if (!game.waitForStarted()) throw std::runtime_error("the program did not start");
    QByteArray said;
    for (int wait = 0; wait < 60 && !said.endsWith('\n') && game.state() == QProcess::Running; ++wait) {
        game.waitForReadyRead(500);
        said += game.readAllStandardError();
    }
    QThread::msleep(500);
    said += game.readAllStandardError();
    game.kill();
    game.waitForFinished();
    return said;
}

TEST_F(CommandLineTest, AStoreThatCanNotBeOpenedIsToldInOneLineAndLeftAsItIs) {
    const QString store = Folders::Data() + "/Profile.db";
    const QByteArray damaged = QByteArray("no store of this game ").repeated(500);
    RunCommand("tee", {store}, damaged);
    EXPECT_EQ(SaidAboutTheStore(Folders::Data()), "darkchess: can't open the store " + store.toUtf8() +
                                                      ": the file is damaged or is not a store of this game; it is "
                                                      "left as it is: rescue it or move it aside, then start the "
                                                      "game again\n");
    EXPECT_EQ(RunCommand("cat", {store}), damaged);
}

/// A user who makes the files of the data folder read-only gets them back so, whoever runs the program: the lock still
/// serves and the settings are still read, but a store that can't be written is refused rather than played on, with
/// the command that puts it right.
void ExpectFilesMadeReadOnlyKept(const QString& folder, const QProcessEnvironment& environment = {}) {
    ASSERT_TRUE(Folders::UseData(folder));
    SQLite::GetInstance().RestartDB();
    YProfile::SetString("Played", "once");
    SQLite::GetInstance().CloseDB();
    RunCommand("tee", {folder + "/Preferences.ini"}, "[General]\nCode=chosen\n");
    RunCommand("tee", {folder + "/Instance.lock"}, "");
    const QStringList files{"Instance.lock", "Preferences.ini", "Profile.db"};
    QMap<QString, QByteArray> before;
    for (const QString& file : files) {
        ASSERT_EQ(chmod(qPrintable(folder + '/' + file), 0400), 0);
        before[file] = RunCommand("cat", {folder + '/' + file});
    }

    const QByteArray store = QFile::encodeName(folder) + "/Profile.db";
    EXPECT_EQ(SaidAboutTheStore(folder, environment),
              "darkchess: can't open the store " + store + ": it can't be written; use chmod u+w " + store + "\n");
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        struct stat facts{};
        ASSERT_EQ(stat(qPrintable(folder + '/' + file), &facts), 0);
        EXPECT_EQ(facts.st_mode & 07777, 0400);
        EXPECT_EQ(RunCommand("cat", {folder + '/' + file}), before[file]);
    }
    EXPECT_EQ(QDir(folder).entryList({"Profile.db*"}, QDir::Files | QDir::Hidden), QStringList{"Profile.db"});
}

/// Run as the superuser, whose writes pass whatever the modes say, and as a user whom the system holds to them.
class FilesMadeReadOnlyTest : public CommandLineTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(, FilesMadeReadOnlyTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "AsTheSuperuser" : "AsAPlainUser";
                         });

TEST_P(FilesMadeReadOnlyTest, StaySoAndAStoreThatCanOnlyBeReadIsRefused) {
    if (GetParam()) {
        if (geteuid() != 0) GTEST_SKIP() << "the superuser's writes pass whatever the mode; this is no superuser";
        ExpectFilesMadeReadOnlyKept(Folders::Data() + "/data");
        return;
    }
    const PlainUser user;
    if (!user.IsActive()) GTEST_SKIP() << user.Why().toStdString();
    const QString program = QCoreApplication::applicationDirPath() + "/darkchess";
    if (access(qPrintable(program), X_OK) != 0 || access(qPrintable(program + ".rcc"), R_OK) != 0) {
        GTEST_SKIP() << "The plain user can't run " << program.toStdString();
    }
    // Its own home, as the test's may be closed to it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", user.Folder());
    environment.insert("XDG_RUNTIME_DIR", user.Folder());
    ExpectFilesMadeReadOnlyKept(user.Folder() + "/data", environment);
}

}  // namespace
