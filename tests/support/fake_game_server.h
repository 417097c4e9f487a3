#pragma once

#include <QPointer>
#include <QWebSocket>
#include <QWebSocketServer>

#include "platform/link/instruction_writer.h"
#include "platform/link/umo_instruction.h"
#include "platform/link/umo_server.h"
#include "support/rig.h"

/// A game server on a loopback port. It challenges each new connection and accepts the login that follows; a wrong
/// answer or a frame with a wrong checksum fails the test.
///
/// Game time stands still while anything travels in either direction, so what is sent in one frame has arrived, and
/// has been answered, by the next.
class FakeGameServer : public QObject {
public:
    /// Gets the fields of the client's instruction.
    using Handler = std::function<void(const QStringList& fields)>;

    explicit FakeGameServer(Rig& rig);
    ~FakeGameServer() override;

    QString URL() const { return m_URL.toString(); }
    bool IsConnected() const { return !m_Peer.isNull(); }
    int ConnectionCount() const { return m_iConnections; }

    /// Who the login answer lists. A user who is not among them is added with the values that the client has.
    QList<PlayerData> Players;
    QString Challenge = "3141592653";

    /// How an instruction is answered from now on; that of the login can be replaced too.
    void On(InstructionCode auto code, Handler handler) { m_Script[static_cast<int>(code)] = std::move(handler); }
    /// The same with fixed frames, made with `UMOServer::Compose`.
    void Answer(InstructionCode auto code, const QStringList& frames) {
        On(code, [this, frames](const QStringList&) {
            for (const QString& frame : frames) SendText(frame);
        });
    }
    void RefuseLogin(int errorCode);

    /// Takes the fields as `UMOServer::Compose` does: a container is a list and a tuple a record.
    void Send(InstructionCode auto code, const auto&... fields) { SendText(UMOServer::Compose(code, fields...)); }
    void SendText(const QString& frame);
    /// Frames that no client can make sense of.
    void SendRubbish();
    static auto Record(const PlayerData& player) {
        return std::tuple(player.iUserID, player.strName, player.iPoint, player.iRole, player.iLevel, player.iAtTable);
    }

    /// Keeps back everything it would send, the challenge included, until `Resume`.
    void Stall() { m_isStalled = true; }
    /// Leaves a client that connects waiting for the socket to open, until `Resume`.
    void StallOpening();
    void Resume();
    /// Ends the link with a closing handshake, after what was sent before.
    void Close();
    /// Ends the link without one.
    void Drop();
    /// Refuses connections from now on.
    void ShutDown() { m_Listener.close(); }

    /// The fields of each instruction of that code that the client has sent, oldest first.
    QList<QStringList> Received(InstructionCode auto code) const { return ReceivedWith(static_cast<int>(code)); }
    int Count(InstructionCode auto code) const { return static_cast<int>(Received(code).size()); }
    /// Throws when there has been none.
    QStringList Last(InstructionCode auto code) const { return LastWith(static_cast<int>(code)); }
    /// Every instruction text that the client has sent, without its checksum.
    const QStringList& Frames() const { return m_Frames; }

private:
    void Accept();
    void Receive(const QString& signedFrame);
    void AcceptLogin(const QStringList& fields);
    bool IsInFlight();
    QList<QStringList> ReceivedWith(int code) const;
    QStringList LastWith(int code) const;

    QWebSocketServer m_Listener{"", QWebSocketServer::NonSecureMode};
    QUrl m_URL;
    QPointer<QWebSocket> m_Peer;
    QHash<int, Handler> m_Script;
    QStringList m_KeptBack;
    QStringList m_Frames;
    int m_iConnections = 0;
    bool m_isAnswerDue = false;
    bool m_isStalled = false;
    bool m_isOpeningStalled = false;
    /// A ping comes back only once the client has read all that came before it, and behind all that it had to say.
    bool m_isPingOut = false;
    bool m_isPingDue = false;
};
