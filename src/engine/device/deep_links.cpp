#include "engine/device/deep_links.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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
constexpr const char* kSocket = "links.socket";

/// Held by the copy that runs on the data folder, and never closed: the system lets go of the lock when the process
/// ends, however it ends. No child process inherits it.
int s_FolderLock = -1;
/// The data folder whose lock that is.
QString s_LockedFolder;

QString LockFile() { return Folders::Data() + "/Instance.lock"; }

/// A socket's path holds about a hundred bytes, and the data folder's may be longer. So the folder is opened and
/// named by its descriptor.
class SocketPath {
public:
    SocketPath()
        : m_Folder(
              open(QFile::encodeName(Folders::Data()).constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {}
    SocketPath(const SocketPath&) = delete;
    SocketPath& operator=(const SocketPath&) = delete;
    ~SocketPath() { close(m_Folder); }

    QByteArray Name(const QByteArray& file = kSocket) const {
        return QByteArray("/proc/self/fd/") + QByteArray::number(m_Folder) + '/' + file;
    }

private:
    int m_Folder;
};

QString InWords(const QByteArray& file, const QString& why) {
    return QString("%1 in the data folder %2 %3").arg(QString::fromUtf8(file), Folders::Data(), why);
}

/// Why what is at the socket's name is not one that this user may have left there, or nothing; also nothing when
/// there is nothing. Only the user can write in the data folder, so it stays as it was seen.
QString WhyNoSocket(const QByteArray& name, bool& isThere) {
    struct stat facts{};
    isThere = lstat(name.constData(), &facts) == 0;
    if (!isThere) return errno == ENOENT ? QString() : "can't be looked at: " + qt_error_string(errno);
    if (S_ISLNK(facts.st_mode)) return "is a symbolic link, not a socket";
    if (S_ISDIR(facts.st_mode)) return "is a folder, not a socket";
    if (!S_ISSOCK(facts.st_mode)) return "is not a socket";
    if (facts.st_uid != geteuid()) return "belongs to another user";
    return {};
}

/// Whether the process at the other end of a connected local socket is this user's, as the system tells it.
bool IsOurs(qintptr socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(int(socket), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

enum class Locking { Taken, HeldByAnother, Failed };

/// Takes the lock of the data folder, with a descriptor of its own: a lock that this process holds through another
/// counts as another's.
Locking TakeTheLock(QString& why) {
    const int lock = Folders::OpenPrivate(LockFile(), true, why);
    if (lock < 0) {
        why = InWords("Instance.lock", "can't serve as its lock: " + why);
        return Locking::Failed;
    }
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) {
        s_FolderLock = lock;
        s_LockedFolder = Folders::Data();
        return Locking::Taken;
    }
    const bool isHeld = errno == EWOULDBLOCK;
    why = isHeld ? "another copy of the game runs on the data folder " + Folders::Data()
                 : InWords("Instance.lock", "can't be locked: " + qt_error_string(errno));
    close(lock);
    return isHeld ? Locking::HeldByAnother : Locking::Failed;
}

enum class Handing { Done, NoOneListens, Refused };

/// Hands `link` to the copy that listens on the data folder, if one does and it is this user's.
Handing Hand(const QString& link, QString& why) {
    const SocketPath path;
    bool isThere = false;
    if (const QString wrong = WhyNoSocket(path.Name(), isThere); !wrong.isEmpty()) {
        why = QString("a copy of the game runs on the data folder %1, but can't be reached: %2 there %3")
                  .arg(Folders::Data(), kSocket, wrong);
        return Handing::Refused;
    }
    if (!isThere) return Handing::NoOneListens;
    QLocalSocket socket;
    socket.connectToServer(QString::fromUtf8(path.Name()), QIODevice::WriteOnly);
    // A socket that a crash has left behind refuses the connection.
    if (!socket.waitForConnected(kTimeoutMs)) return Handing::NoOneListens;
    if (!IsOurs(socket.socketDescriptor())) {
        why = QString("another user's program listens on %1 in the data folder %2").arg(kSocket, Folders::Data());
        return Handing::Refused;
    }
    socket.write(link.toUtf8());
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kTimeoutMs)) return Handing::NoOneListens;
    }
    return Handing::Done;
}

}  // namespace

/// A socket made aside, private to the user, and moved into place, over one that a crash has left behind. It is
/// removed at the end, unless another has taken its place by then.
class DeepLinks::Listener {
public:
    bool Open(QString& why) {
        const QByteArray name = path.Name();
        bool isThere = false;
        if (const QString wrong = WhyNoSocket(name, isThere); !wrong.isEmpty()) {
            why = InWords(kSocket, wrong);
            return false;
        }
        const QByteArray aside = path.Name(".links.socket-" + QByteArray::number(getpid()));
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        if (size_t(aside.size()) >= sizeof address.sun_path) {
            why = "the socket's path is too long";
            return false;
        }
        std::copy(aside.begin(), aside.end(), address.sun_path);
        unlink(aside.constData());  // Left by a process of the same number that was killed here.
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        struct stat made{};
        if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            chmod(aside.constData(), S_IRUSR | S_IWUSR) != 0 || lstat(aside.constData(), &made) != 0 ||
            listen(socket, SOMAXCONN) != 0 || rename(aside.constData(), name.constData()) != 0) {
            why = InWords(kSocket, "can't be made: " + qt_error_string(errno));
            if (socket >= 0) close(socket);
            unlink(aside.constData());
            return false;
        }
        m_Made = made.st_ino;
        if (!server.listen(socket)) {
            why = InWords(kSocket, "can't be listened on: " + server.errorString());
            close(socket);
            return false;
        }
        return true;
    }

    ~Listener() {
        server.close();
        struct stat facts{};
        const QByteArray name = path.Name();
        if (m_Made != 0 && lstat(name.constData(), &facts) == 0 && facts.st_ino == m_Made) unlink(name.constData());
    }

    SocketPath path;  // Outlives the server.
    QLocalServer server;

private:
    ino_t m_Made = 0;
};

DeepLinks::DeepLinks() : QObject(&Engine::Instance()) {}

DeepLinks::~DeepLinks() = default;

DeepLinks& DeepLinks::Instance() {
    static QPointer<DeepLinks> instance;
    if (!instance) instance = new DeepLinks;
    return *instance;
}

DeepLinks::Claim DeepLinks::ClaimDataFolder(const QString& link, QString& why) {
    QElapsedTimer clock;
    clock.start();
    // The lock decides which copy runs, and only then is the socket of the one that has it looked for: a socket by
    // itself proves nothing. That copy may not listen yet.
    for (;;) {
        switch (TakeTheLock(why)) {
            case Locking::Taken: return Claim::Ours;
            case Locking::Failed: return Claim::Refused;
            case Locking::HeldByAnother: break;
        }
        switch (Hand(link, why)) {
            case Handing::Done: return Claim::HandedOver;
            case Handing::Refused: return Claim::Refused;
            case Handing::NoOneListens: break;
        }
        if (clock.elapsed() > kWaitForTheRunningCopyMs) return Claim::Unanswered;
        QThread::msleep(kRetryMs);
    }
}

bool DeepLinks::Forward(const QString& link) {
    QString why;
    return Hand(link, why) == Handing::Done;
}

/// Only the copy that holds the lock may listen, so a process that has not claimed the folder claims it here.
bool DeepLinks::Listen() {
    auto listener = std::make_unique<Listener>();
    QString why;
    const bool isHeld = s_FolderLock >= 0 && s_LockedFolder == Folders::Data();
    if ((!isHeld && TakeTheLock(why) != Locking::Taken) || !listener->Open(why)) {
        qWarning("Links can't be received: %s", qUtf8Printable(why));
        return false;
    }
    connect(&listener->server, &QLocalServer::newConnection, this, &DeepLinks::Accept);
    // The one before goes only now, so that there is always a socket to find.
    m_Listener = std::move(listener);
    return true;
}

/// A connection is another start of the program, and carries its link, which ends where the connection does. The
/// window comes forward for each. The socket is the user's alone, but whatever connects is asked who it is all the
/// same: a link may carry a sign-in's code.
void DeepLinks::Accept() {
    while (QLocalSocket* socket = m_Listener->server.nextPendingConnection()) {
        socket->setParent(this);
        if (!IsOurs(socket->socketDescriptor())) {
            qWarning("A link from another user's program was turned away");
            socket->abort();
            socket->deleteLater();
            continue;
        }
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
