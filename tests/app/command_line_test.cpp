#include <QProcess>
#include <QThread>

#include "engine/core/folders.h"
#include "support/command.h"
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

TEST_F(CommandLineTest, ABadConfigurationFileGivesOneLineAndAFailure) {
    const QString path = Folders::Data() + "/deployment.json";
    for (const char* contents :
         {static_cast<const char*>(nullptr), "", "[1]", "{\"url_base\": ", "{\"url_base\": 1}"}) {
        if (QFile file(path); contents && file.open(QFile::WriteOnly)) file.write(contents);
        const Ending run = RunProgram({"--config", path, "--data-dir", Folders::Data()});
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

TEST_F(CommandLineTest, AStoreThatCanNotBeOpenedIsToldInOneLineAndLeftAsItIs) {
    const QString store = Folders::Data() + "/Profile.db";
    const QByteArray damaged = QByteArray("no store of this game ").repeated(500);
    RunCommand("tee", {store}, damaged);
    // It then waits for the player to close its message, which says the same.
    QProcess game;
    game.setReadChannel(QProcess::StandardError);
    game.start(QCoreApplication::applicationDirPath() + "/darkchess", {"--data-dir", Folders::Data()});
    ASSERT_TRUE(game.waitForStarted());
    QByteArray said;
    for (int wait = 0; wait < 60 && !said.endsWith('\n') && game.state() == QProcess::Running; ++wait) {
        game.waitForReadyRead(500);
        said += game.readAllStandardError();
    }
    QThread::msleep(500);
    said += game.readAllStandardError();
    game.kill();
    game.waitForFinished();
    EXPECT_EQ(said, "darkchess: can't open the store " + store.toUtf8() +
                        ": the file is damaged or is not a store of this game\n");
    EXPECT_EQ(RunCommand("cat", {store}), damaged);
}

}  // namespace
