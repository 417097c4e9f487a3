/*
 * Runs one socket from Connect to its end and turns its signals into a single event. Once the link
 * opens, a pump task hands out the queued frames each frame; the handlers for closing and failure
 * first clear the connected flag, which stops the pump, and wait for it before they report.
 */
#include "foundation/net/web_socket.h"

#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "engine/net/socket_connection.h"

Task<> YWebSocket::Connect(QString url) {
    if (m_isConnecting || m_isConnected || m_WebSocket) return {};

    m_WebSocket = new SocketConnection(url, this);
    connect(m_WebSocket, &SocketConnection::Opened, this, &YWebSocket::OnWSOpen);
    connect(m_WebSocket, &SocketConnection::Received, this, &YWebSocket::OnWSMessage);
    connect(m_WebSocket, &SocketConnection::Closed, this, &YWebSocket::OnWSClose);
    connect(m_WebSocket, &SocketConnection::Failed, this, &YWebSocket::OnWSError);
    // Cleared so that an attempt that never opens does not leave the handlers waiting on the task
    // of an earlier connection.
    m_DispatchTask = {};
    m_isConnecting = true;
    return m_WebSocket->Connect();
}

void YWebSocket::Send(const QString& message) {
    if (m_isConnected && !message.isEmpty()) m_WebSocket->SendText(message);
}

Task<> YWebSocket::Close() {
    if (!m_isConnected || m_isClosing) return {};
    m_isClosing = true;
    return m_WebSocket->Close();
}

void YWebSocket::Abandon() {
    if (!m_WebSocket) return;
    // The pump goes first, because it would otherwise resume and use the pointer that is cleared
    // below.
    m_DispatchTask.Cancel();
    m_WebSocket->disconnect(this);
    // Deletion is deferred, so Abandon can be called from a handler while the socket is still
    // emitting.
    std::exchange(m_WebSocket, nullptr)->deleteLater();
    m_isConnecting = m_isConnected = m_isClosing = false;
}

void YWebSocket::OnWSOpen() {
    m_isConnected = true;
    m_DispatchTask = DispatchMessageQueue();
    Raise(MessageType::Open);
}

void YWebSocket::OnWSMessage(const QString& text) { Raise(MessageType::Message, text); }

Task<> YWebSocket::OnWSClose(int code) {
    // Remembered before it is cleared: Close is raised only for a link that was open, so not after
    // OnWSError has run.
    const bool wasConnected = std::exchange(m_isConnected, false);
    m_isConnecting = false;
    m_isClosing = false;
    // The pump still uses m_WebSocket for its last round, so the socket must outlive it; waiting
    // also keeps Close behind the last Message.
    co_await m_DispatchTask;
    std::exchange(m_WebSocket, nullptr)->deleteLater();
    if (wasConnected) Raise(MessageType::Close, QString::number(code));
}

Task<> YWebSocket::OnWSError(QString error) {
    m_isConnected = false;
    co_await m_DispatchTask;
    Raise(MessageType::Error, error);
}

Task<> YWebSocket::DispatchMessageQueue() {
    while (m_isConnected && m_WebSocket->IsOpen()) {
        m_WebSocket->DispatchMessageQueue();
        co_await NextFrame();
    }
    // A last round for the frames that arrived after the previous one, before the link was found
    // closed.
    m_WebSocket->DispatchMessageQueue();
}

void YWebSocket::Raise(MessageType type, const QString& text) {
    // A handler that trips over one frame must not stop the pump.
    Guarded([&] { emit OnMessage(type, text); });
}
