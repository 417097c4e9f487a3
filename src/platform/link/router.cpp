/*
 * Sorts received frames by their code: the platform's own are handled here at once, and the others
 * join the queue of the lobby or the game. The handlers read their fields first, then update
 * Player and the user's own globals, and finally raise a ServerEvent, so listeners find the new
 * state in place. A malformed frame throws while it is being read and is dropped by HandleOrDrop.
 */
#include "platform/link/router.h"

#include "foundation/config/config.h"
#include "foundation/util/digest.h"
#include "foundation/util/numbers.h"
#include "platform/link/instruction_queues.h"
#include "platform/link/instruction_reader.h"
#include "platform/link/instruction_writer.h"
#include "platform/link/umo_instruction.h"
#include "platform/link/umo_server.h"
#include "platform/messages.h"
#include "platform/player/avatars.h"
#include "platform/state/client.h"
#include "platform/state/device.h"
#include "platform/state/user.h"

using namespace UMOServer;
using enum UMOInstruction;

namespace {

void Raise(ServerEvent event, const QList<int>& arguments = {}) { emit Events() -> OnEvent(event, arguments); }

PlayerData ReadPlayer(const QString& text) {
    const auto record = InsFields::Record(text, 6);
    return {.strName = record.Text(1),
            .iUserID = record.Int(0),
            .iPoint = record.Int(2),
            .iRole = UMO::EnsureRoleID(record.Int(3)),
            .iLevel = record.Int(4),
            .iAtTable = record.Int(5)};
}

void AddPlayer(const PlayerData& player) {
    Player[player.iUserID] = player;
    // The user's own record also refreshes the globals that hold the same points, role and level.
    if (player.iUserID != UMO::g_iUserID) return;
    UMO::g_iPoint = player.iPoint;
    UMO::g_iRole = player.iRole;
    UMO::g_iLevel = player.iLevel;
}

void InsAuthorizeCode(const QString& challenge) {
    // The key is set before the two replies because Send computes their checksum with it.
    YCRCKey = YUtil::StrToUI(challenge);
    // The server gets a digest of its challenge joined with the secret, not the secret itself. The
    // login follows as a second frame.
    Send(YUtil::GetStringMD5(challenge + Config::Get("link_secret")));
    Send(Compose(GLOBAL_SINGLE_LOGIN, UMO::g_LoginType, UMO::g_GameType, Global::g_iOS, UMO::g_iUserID,
                 UMO::g_strLoginKey));
}

void InsLoginSuccess(const QString& payload) {
    const InsFields fields(payload, 5);
    // A success meant for another user id ends the link instead of logging in.
    if (fields.Int(0) != UMO::g_iUserID) {
        LogoutServer();
        return;
    }
    // The records are collected first and stored afterwards, so a bad one throws before Player has
    // changed.
    QList<PlayerData> players;
    // Field 3 announces the length of the list in field 4. If it says 3 and there are 2 items,
    // nobody is added, yet LoginSuccess is still raised.
    if (const InsFields list = fields.List(4); list.Count() == fields.Int(3)) {
        for (const QString& record : list) players += ReadPlayer(record);
    }
    for (const PlayerData& player : players) AddPlayer(player);
    Raise(ServerEvent::LoginSuccess);
}

// The payload is taken by value because the coroutine may resume after the caller's text is gone.
Task<> InsLoginFailed(QString payload) {
    co_await LogoutServer();
    Raise(ServerEvent::LoginFailed, {YUtil::StrToI(payload)});
}

void InsPlayerIn(const QString& payload) {
    const PlayerData player = ReadPlayer(payload);
    AddPlayer(player);
    // The user's own arrival updates the data but raises no event.
    if (player.iUserID != UMO::g_iUserID) Raise(ServerEvent::PlayerIn, {player.iUserID});
}

void InsPlayerOut(const QString& payload) {
    const int userID = InsFields(payload, 1).Int(0);
    Player.remove(userID);
    Raise(ServerEvent::PlayerOut, {userID});
}

void InsUpdatePoint(const QString& payload) {
    const InsFields fields(payload, 2);
    const int userID = fields.Int(0);
    const int point = fields.Int(1);
    // Without the test, operator[] would add an empty record for an unknown id.
    if (Player.contains(userID)) Player[userID].iPoint = point;
    if (userID == UMO::g_iUserID) UMO::g_iPoint = point;
    Raise(ServerEvent::UpdatePoint, {userID, point});
}

void InsSendNotice(const QString& payload) { Global::ShowMessage(nullptr, InsFields(payload, 3).Text(2)); }

void HandleAtOnce(UMOInstruction code, const QString& payload) {
    switch (code) {
        case SPECIAL_SINGLE_KEEPALIVE: KeepAliveFlag = true; break;
        case SPECIAL_SINGLE_DISCONNECT: ExpectClose(); break;
        case SPECIAL_SINGLE_AUTHORIZECODE: InsAuthorizeCode(payload); break;
        case GLOBAL_SINGLE_LOGINSUCCESS: InsLoginSuccess(payload); break;
        case GLOBAL_SINGLE_LOGINFAILED: InsLoginFailed(payload); break;
        case GLOBAL_BROADCAST_PLAYERIN: InsPlayerIn(payload); break;
        case GLOBAL_BROADCAST_PLAYEROUT: InsPlayerOut(payload); break;
        case GLOBAL_BROADCAST_UPDATEPOINT: InsUpdatePoint(payload); break;
        case GLOBAL_BROADCAST_SENDNOTICE: InsSendNotice(payload); break;
        // Other codes below the lobby's range are ignored without a log line.
        default: break;
    }
}

}  // namespace

void UMOServer::DispatchInstruction(const QString& frame) {
    const Instruction instruction = Instruction::Parse(frame);
    const auto code = static_cast<UMOInstruction>(instruction.code);
    // Each limit is only a lower bound, so the highest range is tested first. The whole frame is
    // queued, code included, and its consumer has to parse it again.
    if (code >= INSTRUCTION_GAME_INSTANT) {
        InstructionPoolGameInstant += frame;
    } else if (code >= INSTRUCTION_GAME) {
        InstructionPoolGame += frame;
    } else if (code >= INSTRUCTION_LOBBY) {
        InstructionPoolLobby += frame;
    } else {
        instruction.HandleOrDrop([&] { HandleAtOnce(code, instruction.payload); });
    }
}
