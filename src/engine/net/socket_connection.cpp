/*
 * Runs one WebSocket link through its states, from idle to over. Errors, timeouts and
 * disconnections all lead to a queued call of End, which settles the outcome once, emits the
 * closing signals and completes the tasks of Connect and Close. Incoming frames wait in a queue
 * until the owner dispatches them.
 */
#include "engine/net/socket_connection.h"

#include <QWebSocket>

SocketConnection::SocketConnection(QUrl url, QObject* parent)
    : QObject(parent),
      m_Url(std::move(url)),
      m_Socket(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this)) {
    m_Patience.setSingleShot(true);
    connect(&m_Patience, &QTimer::timeout, this, [this] { OnError("The connection timed out"); });

    connect(m_Socket, &QWebSocket::connected, this, &SocketConnection::OnConnected);
    connect(m_Socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) { m_Queue += text; });
    connect(m_Socket, &QWebSocket::binaryMessageReceived, this,
            [this](const QByteArray& bytes) { m_Queue += QString::fromUtf8(bytes); });
    // An error noted before this point keeps the closure from counting as clean, and End then
    // reports 1006.
    connect(m_Socket, &QWebSocket::aboutToClose, this, [this] { m_isClosingCleanly = !m_Error; });
    connect(m_Socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this] { OnError(m_Socket->errorString()); });
    connect(m_Socket, &QWebSocket::disconnected, this, &SocketConnection::EndSoon);
}

// The socket is a child, deleted after this object's own members, so its last signals must no
// longer reach the handlers.
SocketConnection::~SocketConnection() { m_Socket->disconnect(this); }

Task<> SocketConnection::Connect() {
    assert(m_State == State::Idle);
    m_State = State::Connecting;
    m_Attempt.emplace();
    m_Patience.start(Network::g_SilenceLimit);
    m_Socket->open(m_Url);
    return m_Over.AsTask();
}

Task<> SocketConnection::Close() {
    if (!IsOpen()) return {};
    // The same timer that limits the attempt now limits the wait for the peer's side of the
    // closing.
    m_Patience.start(Network::g_SilenceLimit);
    m_Socket->close();
    return m_Over.AsTask();
}

void SocketConnection::SendText(const QString& text) {
    if (IsOpen()) m_Socket->sendTextMessage(text);
}

void SocketConnection::DispatchMessageQueue() {
    // The queue is emptied before the first signal, so a handler may dispatch again without
    // getting a frame twice.
    for (const QString& text : std::exchange(m_Queue, {})) emit Received(text);
}

void SocketConnection::OnConnected() {
    // After a timeout End is already queued, and a late connection must not emit Opened before
    // Failed.
    if (m_Error) return;
    m_State = State::Open;
    m_Attempt.reset();
    m_Patience.stop();
    emit Opened();
}

void SocketConnection::OnError(const QString& error) {
    if (!m_Error) m_Error = error;
    EndSoon();
}

// Qt signals an error, a disconnection or both, in either order, and calls a dropped link a normal closure. So the
// signals are only noted, and judged together once Qt has had its say.
void SocketConnection::EndSoon() { QMetaObject::invokeMethod(this, &SocketConnection::End, Qt::QueuedConnection); }

void SocketConnection::End() {
    // An error and a disconnection each queue a call, and only the first may act.
    if (m_State == State::Over) return;
    const bool wasOpen = std::exchange(m_State, State::Over) == State::Open;
    const int code = wasOpen && m_isClosingCleanly ? m_Socket->closeCode() : kAbnormalClosure;
    m_Attempt.reset();
    m_Patience.stop();
    // Cut off first, so that abort can't signal back into this object.
    m_Socket->disconnect(this);
    m_Socket->abort();

    if (!wasOpen) emit Failed(m_Error.value_or("The connection was closed"));
    emit Closed(code);
    m_Over.Set();
}
