/*
 * Keeps one socket for the whole run and passes its events on: messages go to DispatchInstruction,
 * the rest to the listeners of Events(). LoginServer resets the queues, players and flags before
 * it connects, and LogoutServer or ExpectClose ends the link. Send stamps the time of each frame,
 * from which CheckKeepAlive tells when the next keep-alive is due.
 */
#include "platform/link/umo_server.h"

#include "engine/core/wait.h"
#include "engine/engine.h"
#include "foundation/net/instruction_code.h"
#include "foundation/net/web_socket.h"
#include "foundation/util/time.h"
#include "platform/link/instruction_queues.h"
#include "platform/link/instruction_writer.h"
#include "platform/link/router.h"
#include "platform/link/umo_instruction.h"
#include "platform/link/umo_player.h"

using namespace UMOServer;

namespace {

constexpr qint64 kKeepAliveMs = 5000;
/// How long a server may take to close the socket after it has announced a disconnect.
constexpr double kCloseGraceSeconds = 3;

QPointer<YWebSocket> g_Server;
Task<> s_CloseWatch;

void OnGSMessage(YWebSocket::MessageType type, const QString& text) {
    using enum YWebSocket::MessageType;
    switch (type) {
        case Message: DispatchInstruction(text); break;
        case Open:
            IsServerAlive = true;
            emit Events() -> OnOpen();
            break;
        case Close: emit Events() -> OnClose(text); break;
        case Error: emit Events() -> OnError(text); break;
    }
}

Task<> CloseAfterGrace() {
    co_await UnscaledDelay(kCloseGraceSeconds);
    g_Server->Close();
}

void SendKeepAlive() { Send(Compose(UMOInstruction::SPECIAL_SINGLE_KEEPALIVE)); }

}  // namespace

const PlayerData* UMOServer::FindPlayer(int userID) {
    const auto found = Player.constFind(userID);
    // The pointer leads into the hash itself, so don't keep it across a change to Player.
    return UMO::IsPlayer(userID) && found != Player.cend() ? &*found : nullptr;
}

ServerEvents* UMOServer::Events() {
    static QPointer<ServerEvents> events;
    if (!events) events = new ServerEvents(&Engine::Instance());
    return events;
}

Task<> UMOServer::LoginServer(QString url) {
    IsLogout = false;
    IsServerAlive = false;
    InstructionPoolGameInstant.clear();
    InstructionPoolGame.clear();
    InstructionPoolLobby.clear();
    Player.clear();
    // The socket is reused, so its signal is connected once and no message is dispatched twice.
    if (!g_Server) {
        g_Server = new YWebSocket(&Engine::Instance());
        QObject::connect(g_Server, &YWebSocket::OnMessage, g_Server, OnGSMessage);
    }
    // A watch left from the earlier link would close the new connection when its three seconds ran
    // out.
    s_CloseWatch.Cancel();
    g_Server->Abandon();
    return g_Server->Connect(url);
}

Task<> UMOServer::LogoutServer() {
    if (!IsServerAlive) return {};
    IsLogout = true;
    // Cleared before the close, so a second call returns at once.
    IsServerAlive = false;
    return g_Server ? g_Server->Close() : Task<>();
}

void UMOServer::ExpectClose() {
    IsServerAlive = false;
    // A repeated announcement does not restart the wait. The socket owns the task, which therefore
    // doesn't outlive it.
    if (g_Server && !s_CloseWatch.IsPending()) s_CloseWatch = CloseAfterGrace().OwnedBy(g_Server);
}

void UMOServer::Send(const QString& message) {
    if (g_Server) g_Server->Send(YCRCKey == 0 ? message : YUtilNetwork::DoYCRC(message, YCRCKey));
    KeepAliveStamp = YUtil::CurrentTimeMillis();
}

void UMOServer::CheckKeepAlive() {
    // exchange clears the request as it reads it, so it is answered once. That answer renews the
    // stamp, which keeps the next line from sending another. After a frame at 10000, one is due
    // from 15000.
    if (std::exchange(KeepAliveFlag, false)) SendKeepAlive();
    if (YUtil::CurrentTimeMillis() - KeepAliveStamp >= kKeepAliveMs) SendKeepAlive();
}
