#pragma once

#include <QTimer>
#include <QUrl>

#include "engine/core/completion.h"
#include "engine/net/network.h"

class QWebSocket;

/// One WebSocket connection, from the attempt to the end. Certificates are verified.
///
/// A failed attempt gives Failed and then Closed. An open link gives Opened and at last Closed, never Failed.
class SocketConnection : public QObject {
    Q_OBJECT

public:
    /// The close code of a link that ended without a closing handshake.
    static constexpr int kAbnormalClosure = 1006;

    explicit SocketConnection(QUrl url, QObject* parent = nullptr);
    ~SocketConnection() override;

    /// Completes when the connection is over, after Closed. Call it once.
    Task<> Connect();
    /// Closes an open link normally. Completes when the connection is over.
    Task<> Close();

    const QUrl& Url() const { return m_Url; }
    bool IsConnecting() const { return m_State == State::Connecting; }
    bool IsOpen() const { return m_State == State::Open; }
    void SendText(const QString& text);
    /// Emits Received for each frame that has arrived since the last call, oldest first.
    void DispatchMessageQueue();

signals:
    void Opened();
    void Received(const QString& text);
    void Failed(const QString& error);
    void Closed(int code);

private:
    enum class State { Idle, Connecting, Open, Over };

    void OnConnected();
    void OnError(const QString& error);
    void EndSoon();
    void End();

    QUrl m_Url;
    QWebSocket* m_Socket;
    State m_State = State::Idle;
    bool m_isClosingCleanly = false;
    std::optional<QString> m_Error;
    std::optional<Network::InFlight> m_Attempt;
    QTimer m_Patience;
    QStringList m_Queue;
    Completion<> m_Over;
};
