#include "engine/device/deep_links.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>

#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/view/screen.h"

namespace {

constexpr int kTimeoutMs = 3000;
constexpr qint64 kLongestLink = 64 * 1024;
/// How long a start waits for the copy that runs on its folder to listen, which it does once its window is made.
constexpr int kWaitForTheRunningCopyMs = 20'000;
constexpr int kRetryMs = 50;

/// Held by the copy that runs on the data folder, and never closed: the system lets go of the lock when the process
/// ends, however it ends. No child process inherits it.
int s_FolderLock = -1;

/// A socket's path holds about a hundred bytes, and the data folder's may be longer. So the folder is opened and
/// named by its descriptor.
class SocketPath {
public:
    SocketPath() : m_Folder(open(QFile::encodeName(Folders::Data()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
    SocketPath(const SocketPath&) = delete;
    SocketPath& operator=(const SocketPath&) = delete;
    ~SocketPath() { close(m_Folder); }

    QString Name() const { return QString("/proc/self/fd/%1/links.socket").arg(m_Folder); }

private:
    int m_Folder;
};

}  // namespace

class DeepLinks::Listener {
public:
    SocketPath path;  // Outlives the server, which removes its file by that name.
    QLocalServer server;
};

DeepLinks::DeepLinks() : QObject(&Engine::Instance()) {}

DeepLinks::~DeepLinks() = default;

DeepLinks& DeepLinks::Instance() {
    static QPointer<DeepLinks> instance;
    if (!instance) instance = new DeepLinks;
    return *instance;
}

DeepLinks::Claim DeepLinks::ClaimDataFolder(const QString& link) {
    const QString path = Folders::Data() + "/Instance.lock";
    Folders::MakePrivate(path);
    const int lock = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    const auto endWith = [lock](Claim claim) {
        if (lock >= 0) close(lock);
        return claim;
    };
    QElapsedTimer clock;
    clock.start();
    // The copy that has the lock may not listen yet; one that listens is the running one, lock or not. Where locks
    // are not to be had, the socket alone decides, and a start that no one answers takes it over.
    for (;;) {
        if (Forward(link)) return endWith(Claim::HandedOver);
        if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
            s_FolderLock = lock;
            return Claim::Ours;
        }
        if (clock.elapsed() > kWaitForTheRunningCopyMs) return endWith(Claim::Unanswered);
        QThread::msleep(kRetryMs);
    }
}

bool DeepLinks::Forward(const QString& link) {
    const SocketPath path;
    QLocalSocket socket;
    socket.connectToServer(path.Name(), QIODevice::WriteOnly);
    if (!socket.waitForConnected(kTimeoutMs)) return false;
    socket.write(link.toUtf8());
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kTimeoutMs)) return false;
    }
    return true;
}

bool DeepLinks::Listen() {
    m_Listener = std::make_unique<Listener>();
    QLocalServer& server = m_Listener->server;
    connect(&server, &QLocalServer::newConnection, this, &DeepLinks::Accept);
    // With this option the socket is made aside and moved into place, over one that a crash has left behind.
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (server.listen(m_Listener->path.Name())) {
        chmod(QFile::encodeName(server.fullServerName()).constData(), S_IRUSR | S_IWUSR);
        return true;
    }
    qWarning("Links can't be received: %s", qUtf8Printable(server.errorString()));
    return false;
}

/// A connection is another start of the program, and carries its link, which ends where the connection does. The
/// window comes forward for each.
void DeepLinks::Accept() {
    while (QLocalSocket* socket = m_Listener->server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QLocalSocket::readyRead, this, [socket] {
            if (socket->bytesAvailable() > kLongestLink) socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            socket->deleteLater();
            if (socket->bytesAvailable() > 0 && socket->bytesAvailable() <= kLongestLink) {
                Guarded([&] { emit Activated(QString::fromUtf8(socket->readAll())); });
            }
            Screen::Instance().BringForward();
        });
    }
}
