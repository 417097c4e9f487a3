#pragma once

#include "engine/core/task.h"

class SocketConnection;

/// One WebSocket connection at a time, reported through one event. An open link gives Open, every Message, and then
/// Close; a failed attempt gives Error alone. Messages are delivered once a frame.
class YWebSocket : public QObject {
    Q_OBJECT

public:
    enum class MessageType { Message = 0, Open = 1, Close = 2, Error = 3 };

    using QObject::QObject;

    /// True from Connect until the connection is over, so also while the link is open.
    bool IsConnecting() const { return m_isConnecting; }
    bool IsConnected() const { return m_isConnected; }
    bool IsClosing() const { return m_isClosing; }

    /// Completes when the connection's whole life is over; at once, having done nothing, while there is a connection.
    Task<> Connect(QString url);
    /// Drops the empty text, and everything while the link is not open.
    void Send(const QString& message);
    /// Completes when the closing handshake is done. The Close event follows.
    Task<> Close();
    /// Ends the connection in whatever state it is, at once and without an event; its undelivered frames are lost.
    void Abandon();

signals:
    /// The text is the frame, the close code in decimal, or the error; Open has none.
    void OnMessage(YWebSocket::MessageType type, const QString& text);

private:
    void OnWSOpen();
    void OnWSMessage(const QString& text);
    Task<> OnWSClose(int code);
    Task<> OnWSError(QString error);
    Task<> DispatchMessageQueue();
    void Raise(MessageType type, const QString& text = {});

    SocketConnection* m_WebSocket = nullptr;
    Task<> m_DispatchTask;
    bool m_isConnecting = false;
    bool m_isConnected = false;
    bool m_isClosing = false;
};
