#include "engine/device/deep_links.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace {

constexpr int kTimeoutMs = 3000;
constexpr qint64 kLongestLink = 64 * 1024;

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
    if (server.listen(m_Listener->path.Name())) return true;
    qWarning("Links can't be received: %s", qUtf8Printable(server.errorString()));
    return false;
}

/// A connection carries one link, which ends where the connection does.
void DeepLinks::Accept() {
    while (QLocalSocket* socket = m_Listener->server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QLocalSocket::readyRead, this, [socket] {
            if (socket->bytesAvailable() > kLongestLink) socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            socket->deleteLater();
            if (socket->bytesAvailable() == 0 || socket->bytesAvailable() > kLongestLink) return;
            Guarded([&] { emit Activated(QString::fromUtf8(socket->readAll())); });
        });
    }
}
