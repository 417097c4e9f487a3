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

#include <utility>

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

/// Held by the copy that runs on the data folder, and closed only by a start that is refused: the system lets go of
/// the lock when the process ends, however it ends. No child process inherits it.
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

QString SocketFile() { return Folders::Data() + '/' + kSocket; }

/// What is wrong with what stands at the socket's name, or nothing; also nothing when there is nothing. Only the user
/// can write in the data folder, so it stays as it was seen.
QString InWords(const char* file) { return QString("%1 in the data folder %2").arg(file, Folders::Data()); }

std::optional<FileFlaw> SocketFlaw(const QByteArray& name, bool& isThere) {
    struct stat facts{};
    isThere = lstat(name.constData(), &facts) == 0;
    if (!isThere) return errno == ENOENT ? std::nullopt : std::optional(FileFlaw::OfError(errno, SocketFile()));
    return Judge(facts, FileUse::Socket, SocketFile());
}

/// Whether a copy that starts here may make the socket: nothing stands at its name, or a socket of the user's own that
/// a crash has left behind. What else stands there stops the start, as it does at the lock.
bool IsSocketsPlaceFree(StartRefusal& why) {
    bool isThere = false;
    const std::optional<FileFlaw> flaw = SocketFlaw(SocketPath().Name(), isThere);
    if (flaw) why = {StartRefusal::Subject::SocketInTheWay, Folders::Data(), *flaw};
    return !flaw;
}

/// Whether the process at the other end of a connected local socket is this user's, as the system tells it.
bool IsOurs(qintptr socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(int(socket), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

enum class Locking { Taken, HeldByAnother, Failed };

/// Where the lock file that `facts` describe is a plain file of the user's own that its owner may not read, that flaw,
/// with writing where that is closed too: the program makes it for both.
std::optional<FileFlaw> Unreadable(const struct stat& facts) {
    if (!S_ISREG(facts.st_mode) || (facts.st_mode & S_IRUSR) != 0) return std::nullopt;
    return OwnerLacks(facts, S_IRUSR | S_IWUSR, LockFile());
}

/// Takes the lock of the data folder, with a descriptor of its own: a lock that this process holds through another
/// counts as another's. Where the start is not to run, it only asks whether a copy runs: it takes a shared hold, which
/// only the running copy's lock refuses, and lets go of it at once, so that starts which are refused together never
/// take each other for that copy.
Locking TakeTheLock(StartRefusal& why, bool isToRun = true) {
    FileFlaw flaw;
    const int lock = Folders::OpenPrivate(LockFile(), true, flaw);
    // Where the user took the lock's rights away, the superuser could open it all the same, and anyone else is
    // refused by the system: either way it is told by what its owner lacks, which a command gives back.
    struct stat facts{};
    const bool isSeen = lock >= 0
                            ? fstat(lock, &facts) == 0
                            : flaw.kind == FileFlaw::Kind::System && ClassOf(flaw.error) == ErrorClass::NoPermission &&
                                  lstat(QFile::encodeName(LockFile()).constData(), &facts) == 0;
    if (const std::optional<FileFlaw> closed = isSeen ? Unreadable(facts) : std::nullopt) flaw = *closed;
    if (lock < 0 || flaw.kind == FileFlaw::Kind::OwnerLacks) {
        if (lock >= 0) close(lock);
        why = {StartRefusal::Subject::Lock, Folders::Data(), flaw};
        return Locking::Failed;
    }
    if (flock(lock, (isToRun ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) {
        if (!isToRun) {
            close(lock);
            return Locking::Taken;
        }
        s_FolderLock = lock;
        s_LockedFolder = Folders::Data();
        return Locking::Taken;
    }
    const bool isHeld = errno == EWOULDBLOCK;
    if (!isHeld) why = {StartRefusal::Subject::Locking, Folders::Data(), FileFlaw::OfError(errno, LockFile())};
    close(lock);
    return isHeld ? Locking::HeldByAnother : Locking::Failed;
}

enum class Handing { Done, NoOneListens, Refused };

/// Hands `link` to the copy that listens on the data folder, if one does and it is this user's.
Handing Hand(const QString& link, StartRefusal& why) {
    const SocketPath path;
    bool isThere = false;
    if (const std::optional<FileFlaw> flaw = SocketFlaw(path.Name(), isThere)) {
        why = {StartRefusal::Subject::Socket, Folders::Data(), *flaw};
        return Handing::Refused;
    }
    if (!isThere) return Handing::NoOneListens;
    QLocalSocket socket;
    socket.connectToServer(QString::fromUtf8(path.Name()), QIODevice::WriteOnly);
    // A socket that a crash has left behind refuses the connection.
    if (!socket.waitForConnected(kTimeoutMs)) return Handing::NoOneListens;
    if (!IsOurs(socket.socketDescriptor())) {
        why = {StartRefusal::Subject::ForeignListener,
               Folders::Data(),
               {.kind = FileFlaw::Kind::OtherUsers, .path = SocketFile()}};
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
        if (const std::optional<FileFlaw> flaw = SocketFlaw(name, isThere)) {
            why = flaw->InWords(InWords(kSocket));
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
            why = InWords(kSocket) + " can't be made: " + qt_error_string(errno);
            if (socket >= 0) close(socket);
            unlink(aside.constData());
            return false;
        }
        m_Made = made.st_ino;
        if (!server.listen(socket)) {
            why = InWords(kSocket) + " can't be listened on: " + server.errorString();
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

DeepLinks::Claim DeepLinks::ClaimDataFolder(const QString& link, StartRefusal& why) {
    QElapsedTimer clock;
    clock.start();
    // The lock decides which copy runs, and only then is the socket of the one that has it looked for: a socket by
    // itself proves nothing. That copy may not listen yet.
    for (;;) {
        // Where something else has the socket's name, no copy may start here; one that runs is told apart by its lock.
        StartRefusal inTheWay;
        const bool isFree = IsSocketsPlaceFree(inTheWay);
        switch (TakeTheLock(why, isFree)) {
            case Locking::Taken:
                if (!isFree) {
                    why = inTheWay;
                    return Claim::Refused;
                }
                // A copy that runs may have had its lock file removed by hand: it still answers on its socket, and
                // stays the one copy here.
                switch (Hand(link, why)) {
                    case Handing::Done: LetGo(); return Claim::HandedOver;
                    case Handing::Refused: LetGo(); return Claim::Refused;
                    case Handing::NoOneListens: return Claim::Ours;
                }
                return Claim::Ours;
            case Locking::Failed: return Claim::Refused;
            case Locking::HeldByAnother: break;
        }
        switch (Hand(link, why)) {
            case Handing::Done: return Claim::HandedOver;
            case Handing::Refused: return Claim::Refused;
            case Handing::NoOneListens: break;
        }
        if (clock.elapsed() > kWaitForTheRunningCopyMs) {
            why = {StartRefusal::Subject::NoAnswer, Folders::Data(), {}};
            return Claim::Unanswered;
        }
        QThread::msleep(kRetryMs);
    }
}

bool DeepLinks::Forward(const QString& link) {
    StartRefusal why;
    return Hand(link, why) == Handing::Done;
}

void DeepLinks::LetGo() {
    if (s_FolderLock < 0) return;
    close(std::exchange(s_FolderLock, -1));
    s_LockedFolder.clear();
}

/// Only the copy that holds the lock may listen, so a process that has not claimed the folder claims it here.
bool DeepLinks::Listen() {
    auto listener = std::make_unique<Listener>();
    QString why;
    const bool isHeld = s_FolderLock >= 0 && s_LockedFolder == Folders::Data();
    if (StartRefusal refusal; !isHeld) {
        switch (TakeTheLock(refusal)) {
            case Locking::Taken: break;
            case Locking::HeldByAnother:
                why = "another copy of the game runs on the data folder " + Folders::Data();
                break;
            case Locking::Failed: why = refusal.Line(); break;
        }
    }
    if (!why.isEmpty() || !listener->Open(why)) {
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
