// A start that can't go on, told in a real window on an X server, for a player who started the game from a menu.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>

#include "engine/core/folders.h"
#include "support/command.h"
#include "support/rig.h"
#include "support/x_server.h"

namespace {

bool IsPale(QColor color) { return std::min({color.red(), color.green(), color.blue()}) > 190; }
bool IsRed(QColor color) { return color.red() > color.green() + 60 && color.red() > color.blue() + 60; }

/// A patch of the message's body beside its text, on a window of the canvas's size.
constexpr QRect kMessageBody{336, 300, 8, 60};

/// The message's red OK button, below its text, which is as long as the reason.
QPoint FindOK(const XServer& display) {
    for (int y = 400; y < 740; y += 4) {
        if (IsRed(display.Average({667, y, 1, 1}))) return {667, y + 12};
    }
    return {};
}

bool Within(double seconds, const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > seconds * 1000) return false;
        QThread::msleep(50);
    }
    return true;
}

using RefusedWindow = Rig;

TEST_F(RefusedWindow, TellsWhyAndEndsInFailureHoweverItsWindowGoes) {
    const QString root = Folders::Data();
    const QString shared = root + "/shared";
    ASSERT_EQ(mkdir(qPrintable(shared), 0700), 0);
    ASSERT_EQ(chmod(qPrintable(shared), 01777), 0);
    const QString damaged = root + "/damaged";
    ASSERT_TRUE(Folders::UseData(damaged));
    const QByteArray store = QByteArray("no store of this game ").repeated(500);
    RunCommand("tee", {damaged + "/Profile.db"}, store);

    const XServer display;
    enum class Close { ByOK, ByTitleBar, ByAnotherClient };
    const struct {
        QString folder;
        Close close;
        QByteArray line;
    } cases[] = {
        {shared, Close::ByOK, "can't use the data folder " + shared.toUtf8() + ": all users can write in it"},
        {shared, Close::ByTitleBar, "can't use the data folder " + shared.toUtf8() + ": all users can write in it"},
        {damaged, Close::ByTitleBar, "can't open the store " + damaged.toUtf8() + "/Profile.db: the file is damaged"},
        // Destroyed from outside, the window is seen by no one, and the message waits for no one.
        {shared, Close::ByAnotherClient,
         "can't use the data folder " + shared.toUtf8() + ": all users can write in it"},
    };
    for (const auto& [folder, close, line] : cases) {
        SCOPED_TRACE((folder + ' ' + QString::number(int(close))).toStdString());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display.Name);
        environment.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(environment);
        program.start(DARKCHESS_PROGRAM, {"--data-dir", folder});
        ASSERT_TRUE(program.waitForStarted());

        xcb_window_t window = 0;
        ASSERT_TRUE(Within(60, [&] {
            window = display.Find("Dark Chess");
            return window != 0 && IsPale(display.Average(kMessageBody));
        })) << "no message in a window";
        // It waits for the player.
        QThread::msleep(500);
        ASSERT_EQ(program.state(), QProcess::Running);
        switch (close) {
            case Close::ByOK: display.Tap(FindOK(display)); break;
            case Close::ByTitleBar: display.AskToClose(window); break;
            case Close::ByAnotherClient: display.Destroy(window); break;
        }
        ASSERT_TRUE(program.waitForFinished(30'000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), EXIT_FAILURE);
        const QList<QByteArray> said = program.readAllStandardError().split('\n');
        EXPECT_TRUE(said.value(0).startsWith("darkchess: " + line)) << said.value(0).toStdString();
        // Nothing is made in a folder that is refused, and a store that can't be opened is left as it is.
        EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        EXPECT_EQ(RunCommand("cat", {damaged + "/Profile.db"}), store);
    }
    struct stat facts{};
    ASSERT_EQ(stat(qPrintable(shared), &facts), 0);
    EXPECT_EQ(facts.st_mode & 07777, 01777);
}

/// Whether `program` waits in a write to its standard error.
bool IsWritingToStandardError(const QProcess& program) {
    QFile calls(QString("/proc/%1/syscall").arg(program.processId()));
    return calls.open(QIODevice::ReadOnly) && calls.readAll().startsWith(QByteArray::number(SYS_write) + " 0x2 ");
}

/// Whether this process could take the lock of `folder` now, as the next start would.
bool IsFree(const QString& folder) {
    const int lock = open(qPrintable(folder + "/Instance.lock"), O_RDONLY | O_CLOEXEC);
    const bool isFree = lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0;
    if (lock >= 0) close(lock);
    return isFree;
}

/// A copy that was refused after it took the data folder's lock, or whose store can't be opened, lets go of the folder
/// before it tells why, so that the next start on the folder meets the same cause, rather than a copy that never
/// answers. Its standard error is a pipe already full, so that it stands still at its line until the test reads.
TEST_F(RefusedWindow, LetsGoOfTheDataFolderBeforeItSaysWhy) {
    const struct {
        const char* name;
        const char* plant;
        const char* line;
    } cases[] = {
        {"settings", "touch Target Instance.lock && ln -s Target Preferences.ini", "can't use %1/Preferences.ini"},
        {"store", "touch Profile.db && chmod 0400 Profile.db", "can't open the store %1/Profile.db"},
    };
    const XServer display;
    for (const auto& [name, plant, start] : cases) {
        SCOPED_TRACE(name);
        const QString folder = Folders::Data() + '/' + name;
        ASSERT_TRUE(Folders::UseData(folder));
        RunCommand("sh", {"-c", QString("cd \"$0\" && ") + plant, folder});
        int error[2];
        ASSERT_EQ(pipe2(error, O_CLOEXEC | O_NONBLOCK), 0);
        const auto closePipe = qScopeGuard([&] {
            close(error[0]);
            close(error[1]);
        });
        QByteArray filler;
        for (char byte = 'x'; write(error[1], &byte, 1) == 1;) filler += byte;
        ASSERT_EQ(errno, EAGAIN);
        // The program's end of the pipe waits where it is full.
        ASSERT_EQ(fcntl(error[1], F_SETFL, 0), 0);
        QProcess first;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display.Name);
        environment.remove("QT_QPA_PLATFORM");
        first.setProcessEnvironment(environment);
        first.setChildProcessModifier([&] { dup2(error[1], STDERR_FILENO); });
        first.start(DARKCHESS_PROGRAM, {"--data-dir", folder});
        ASSERT_TRUE(first.waitForStarted());
        ASSERT_TRUE(Within(60, [&] { return IsWritingToStandardError(first); })) << "it says nothing";
        EXPECT_TRUE(IsFree(folder)) << "it holds the lock as it says why";
        QByteArray said;
        ASSERT_EQ(fcntl(error[0], F_SETFL, 0), 0);
        while (said.size() <= filler.size() || !said.endsWith('\n')) {
            char bytes[4096];
            const ssize_t size = read(error[0], bytes, sizeof bytes);
            ASSERT_GT(size, 0);
            said.append(bytes, size);
        }
        const QByteArray line = said.mid(filler.size());
        ASSERT_TRUE(line.startsWith("darkchess: " + QString(start).arg(folder).toUtf8())) << line.toStdString();
        ASSERT_EQ(line.count('\n'), 1) << line.toStdString();
        xcb_window_t window = 0;
        ASSERT_TRUE(Within(60, [&] {
            window = display.Find("Dark Chess");
            return window != 0 && IsPale(display.Average(kMessageBody));
        })) << "no message in a window";

        QProcess second;
        environment.remove("DISPLAY");
        second.setProcessEnvironment(environment);
        second.start(DARKCHESS_PROGRAM, {"--data-dir", folder});
        // A guard against a start that never ends; not a measure of how soon it does.
        ASSERT_TRUE(second.waitForFinished(60'000));
        EXPECT_EQ(second.exitCode(), EXIT_FAILURE);
        EXPECT_EQ(second.readAllStandardError().toStdString(), line.toStdString());

        ASSERT_EQ(first.state(), QProcess::Running);
        display.AskToClose(window);
        ASSERT_TRUE(first.waitForFinished(30'000));
        EXPECT_EQ(first.exitCode(), EXIT_FAILURE);
    }
}

}  // namespace
