#pragma once

#include <QHash>
#include <QObject>

#include "engine/core/task.h"

/// A player who is on line at the game server.
struct PlayerData {
    QString strName;
    int iUserID = 0;
    int iPoint = 0;
    int iRole = 0;
    int iLevel = 0;
    int iAtTable = 0;
};

/// Its arguments: none; the error code; the user id; the user id; the user id and the points.
enum class ServerEvent { LoginSuccess, LoginFailed, PlayerIn, PlayerOut, UpdatePoint };

class ServerEvents : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void OnOpen();
    /// `reason` is the close code in decimal.
    void OnClose(const QString& reason);
    void OnError(const QString& message);
    void OnEvent(ServerEvent event, const QList<int>& arguments);
};

/// The one connection to a game server. It answers the platform's instructions itself and queues the rest.
namespace UMOServer {

/// The key of the checksum on outgoing frames, from the server's challenge; 0 for none.
inline quint32 YCRCKey = 0;
/// The client itself ended the link.
inline bool IsLogout = false;
/// Set when the socket opens; cleared by logging in or out and by the server's disconnect, but not by a close.
inline bool IsServerAlive = false;
/// The server asked for a keep-alive.
inline bool KeepAliveFlag = false;
/// When the last frame was sent, in epoch milliseconds.
inline qint64 KeepAliveStamp = 0;
/// By user id.
inline QHash<int, PlayerData> Player;
/// None for the computer, for an empty seat and for somebody who is not on line.
const PlayerData* FindPlayer(int userID);

///     connect(UMOServer::Events(), &ServerEvents::OnClose, this, &LobbyManager::OnServerClose);
ServerEvents* Events();

/// Connects, after quietly closing what is left of an earlier connection. Completes only when the link has ended.
Task<> LoginServer(QString url);
Task<> LogoutServer();
/// The server has said that it is disconnecting. If it then leaves the socket open, the client closes it.
void ExpectClose();
void Send(const QString& message);
/// Sends a keep-alive when one is asked for or due. The scenes call it on each tick.
void CheckKeepAlive();

}  // namespace UMOServer
