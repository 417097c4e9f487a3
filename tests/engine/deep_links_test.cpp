#include "engine/device/deep_links.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>

#include "engine/core/folders.h"
#include "engine/view/screen.h"
#include "support/rig.h"

namespace {

using Links = Rig;

QByteArray Name(const QString& path) { return QFile::encodeName(path); }

/// A socket bound at `path`, reached through its folder as the path may be too long for a socket's address; -1 when
/// it can't be made.
int Bind(const QString& path) {
    const int folder = open(Name(QFileInfo(path).path()), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const QByteArray name = "/proc/self/fd/" + QByteArray::number(folder) + '/' + Name(QFileInfo(path).fileName());
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    std::copy(name.begin(), name.end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool isBound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(folder);
    if (isBound) return socket;
    close(socket);
    return -1;
}

/// A child process that becomes the user nobody and runs `work`, which gives its exit status; a status of 125 means it
/// could not become nobody. Only what the system offers may be called there.
template <class Work>
pid_t AsNobody(Work work) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(20);
        if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0) _exit(125);
        _exit(work());
    }
    return child;
}

int ExitOf(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Links, ReachOnlyTheProgramOfTheirDataFolder) {
    const QString other = Folders::Data();
    const QString folder = other + '/' + QString(200, 'x');
    ASSERT_TRUE(Folders::UseData(folder));
    const QString socket = folder + "/links.socket";
    close(Bind(socket));  // As a crash leaves it.
    ASSERT_EQ(chmod(Name(socket), 0777), 0);
    EXPECT_FALSE(DeepLinks::Forward("nobody listens"));

    // Only the copy that holds the lock listens.
    const int another = open(Name(folder + "/Instance.lock"), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(flock(another, LOCK_EX | LOCK_NB), 0);
    AllowWarning("Links can't be received: another copy of the game runs on the data folder " + folder);
    EXPECT_FALSE(DeepLinks::Instance().Listen());
    close(another);

    QStringList links;
    QObject::connect(&DeepLinks::Instance(), &DeepLinks::Activated, [&](const QString& link) { links += link; });
    ASSERT_TRUE(DeepLinks::Instance().Listen());
    ASSERT_TRUE(DeepLinks::Instance().Listen());
    EXPECT_EQ(QFile::permissions(socket) & 0x0777, QFile::ReadUser | QFile::WriteUser);
    EXPECT_TRUE(DeepLinks::Forward(QString(100'000, 'x')));
    EXPECT_TRUE(DeepLinks::Forward("darkchess://棋?a"));
    ASSERT_TRUE(Folders::UseData(other));
    EXPECT_FALSE(DeepLinks::Forward("another folder"));

    EXPECT_TRUE(UntilReal([&] { return !links.isEmpty(); }));
    Frames(5);
    EXPECT_THAT(links, testing::ElementsAre("darkchess://棋?a"));
}

TEST_F(Links, AnotherStartOnTheFolderBringsTheWindowForwardWithItsLink) {
    QStringList links;
    QObject::connect(&DeepLinks::Instance(), &DeepLinks::Activated, [&](const QString& link) { links += link; });
    StartRefusal why;
    EXPECT_EQ(DeepLinks::ClaimDataFolder("", why), DeepLinks::Claim::Ours);
    EXPECT_EQ(QFile::permissions(Folders::Data() + "/Instance.lock") & 0x0777, QFile::ReadUser | QFile::WriteUser);
    ASSERT_TRUE(DeepLinks::Instance().Listen());

    for (const QString& link : {QString(), QString("darkchess://a?b")}) {
        Screen::Instance().showMinimized();
        EXPECT_EQ(DeepLinks::ClaimDataFolder(link, why), DeepLinks::Claim::HandedOver);
        EXPECT_TRUE(UntilReal([] { return Screen::Instance().windowStates() == Qt::WindowNoState; }));
    }
    EXPECT_THAT(links, testing::ElementsAre("darkchess://a?b"));
}

/// What stands where the lock or the socket belongs, and is none that this program makes, is said at once: no start
/// hangs on it, waits for nothing or runs without the lock.
TEST_F(Links, WhatIsNoLockOrSocketIsRefusedAtOnceInWords) {
    const QString root = Folders::Data();
    ASSERT_TRUE(Folders::MakePrivate(root + "/target"));
    const auto plant = [&](const QString& name, char what) {
        const QByteArray path = Name(root + '/' + name);
        switch (what) {
            case 'p': return mkfifo(path, 0600) == 0;
            case 'l': return symlink(Name(root + "/target"), path) == 0;
            case 'd': return mkdir(path, 0700) == 0;
            default: return false;
        }
    };
    struct Case {
        char what;
        QString lock;
        QString socket;
    };
    const QList<Case> cases{
        {'p', "it is not a plain file", "is not a socket"},
        {'l', "it is a symbolic link", "is a symbolic link"},
        {'d', "it is not a plain file", "is not a socket"},
    };
    for (const auto& [what, lockWhy, socketWhy] : cases) {
        SCOPED_TRACE(what);
        const QString folder = root + '/' + what;
        ASSERT_TRUE(Folders::UseData(folder));
        ASSERT_TRUE(plant(QString(what) + "/Instance.lock", what));
        QElapsedTimer clock;
        clock.start();
        StartRefusal why;
        EXPECT_EQ(DeepLinks::ClaimDataFolder("", why), DeepLinks::Claim::Refused);
        const QString moveAside = "; move it aside, or choose another folder with --data-dir";
        EXPECT_EQ(why.Line(),
                  "can't use " + folder + "/Instance.lock as the data folder's lock: " + lockWhy + moveAside);
        EXPECT_LT(clock.elapsed(), 1000);
        ASSERT_EQ(QFile::remove(folder + "/Instance.lock") || rmdir(Name(folder + "/Instance.lock")) == 0, true);

        ASSERT_EQ(DeepLinks::ClaimDataFolder("", why), DeepLinks::Claim::Ours);
        ASSERT_TRUE(plant(QString(what) + "/links.socket", what));
        const QString socketSays = "links.socket in the data folder " + folder + ' ' + socketWhy;
        AllowWarning("Links can't be received: " + socketSays);
        EXPECT_FALSE(DeepLinks::Instance().Listen());
        // A second start finds the lock held, and no socket to hand its link to.
        clock.restart();
        EXPECT_EQ(DeepLinks::ClaimDataFolder("darkchess://a?b", why), DeepLinks::Claim::Refused);
        EXPECT_EQ(why.Line(), "a copy of the game runs on the data folder " + folder +
                                  ", but can't be reached: " + folder + "/links.socket " + socketWhy +
                                  "; move it aside and close the copy that runs, then start the game again, or "
                                  "choose another folder with --data-dir");
        EXPECT_LT(clock.elapsed(), 1000);
    }
}

/// The folder keeps other users out, but both ends ask all the same: a link may carry a sign-in's code.
TEST_F(Links, AreHandedOnlyBetweenProgramsOfOneUser) {
    if (geteuid() != 0) GTEST_SKIP() << "Another user's program takes the superuser to make";
    const QString socket = Folders::Data() + "/links.socket";
    StartRefusal why;
    ASSERT_EQ(DeepLinks::ClaimDataFolder("", why), DeepLinks::Claim::Ours);

    // Another user's program listens where the running copy would.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const int listening = Bind(socket);
    ASSERT_GE(listening, 0);
    const pid_t listener = AsNobody([&] {
        if (listen(listening, 1) != 0) return 1;
        const char up = 1;
        if (write(ready[1], &up, 1) != 1) return 1;
        // Each start that calls is answered, until one hands over a link.
        for (;;) {
            const int peer = accept(listening, nullptr, nullptr);
            if (peer < 0) return 0;
            char byte = 0;
            if (read(peer, &byte, 1) > 0) return 2;
            close(peer);
        }
    });
    close(listening);
    char up = 0;
    ASSERT_EQ(read(ready[0], &up, 1), 1);
    EXPECT_FALSE(DeepLinks::Forward("darkchess://sign-in?code"));
    EXPECT_EQ(DeepLinks::ClaimDataFolder("darkchess://sign-in?code", why), DeepLinks::Claim::Refused);
    EXPECT_EQ(why.Line(), "another user's program listens on " + socket +
                              "; move it aside, or choose another folder with --data-dir");
    kill(listener, SIGTERM);
    EXPECT_NE(ExitOf(listener), 2) << "it was handed the link";
    close(ready[0]);
    close(ready[1]);
    ASSERT_TRUE(QFile::remove(socket));

    // Another user's program calls on the running copy, though the folder and the socket are opened up for it.
    QStringList links;
    QObject::connect(&DeepLinks::Instance(), &DeepLinks::Activated, [&](const QString& link) { links += link; });
    ASSERT_TRUE(DeepLinks::Instance().Listen());
    ASSERT_EQ(chmod(Name(Folders::Data()), 0711), 0);
    ASSERT_EQ(chmod(Name(socket), 0777), 0);
    const QByteArray path = Name(socket);
    AllowWarning("A link from another user's program was turned away");
    const pid_t caller = AsNobody([&] {
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        std::copy(path.begin(), path.end(), address.sun_path);
        const int peer = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return 1;
        const char link[] = "darkchess://stolen";
        return write(peer, link, sizeof link - 1) == ssize_t(sizeof link - 1) ? 0 : 1;
    });
    EXPECT_EQ(ExitOf(caller), 0);
    EXPECT_TRUE(
        UntilReal([] { return LogLines().join('\n').contains("A link from another user's program was turned away"); }));
    EXPECT_TRUE(DeepLinks::Forward("darkchess://own"));
    EXPECT_TRUE(UntilReal([&] { return !links.isEmpty(); }));
    EXPECT_THAT(links, testing::ElementsAre("darkchess://own"));
}

}  // namespace
