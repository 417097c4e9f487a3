/*
 * Shows the player's header and runs the lobby's conversation with the server. OnEnter wires the
 * buttons, asks for the table listing and starts RunLoop, which on each tick takes at most one
 * instruction from InstructionPoolLobby and passes it through Dispatch to a hook set by the game.
 * The busy flag links requests to answers: a Fast request leaves it set, and a later instruction
 * has to clear it.
 */
#include "scenes/lobby/lobby_content.h"

#include "engine/core/wait.h"
#include "foundation/text/extensions_localization.h"
#include "foundation/text/y_util_localization.h"
#include "foundation/util/log.h"
#include "panels/widgets/user_icon.h"
#include "panels/widgets/user_level.h"
#include "panels/widgets/user_point.h"
#include "platform/decor.h"
#include "platform/link/instruction_queues.h"
#include "platform/link/instruction_reader.h"
#include "platform/link/instruction_writer.h"
#include "platform/link/server_list.h"
#include "platform/link/umo_instruction.h"
#include "platform/link/umo_server.h"
#include "platform/scene_switch.h"
#include "platform/state/user.h"
#include "scenes/lobby/lobby_manager.h"

REGISTER_QML_TYPE(LobbyContent);

using enum UMOInstruction;

LobbyManager* LobbyContent::Scene() { return LobbyManager::Instance; }

void LobbyContent::OnEnable() {
    connect(UMOServer::Events(), &ServerEvents::OnClose, this, [] { UMO::ReplaceSceneSelect(true); });
    connect(UMOServer::Events(), &ServerEvents::OnEvent, this, &LobbyContent::OnServerEvent);
}

// Drops both connections at once, the lambda's included, because each was made with this object as
// its receiver.
void LobbyContent::OnDisable() { UMOServer::Events()->disconnect(this); }

void LobbyContent::OnServerEvent(ServerEvent event) {
    if (event == ServerEvent::UpdatePoint) UpdateMyPoint();
}

void LobbyContent::OnInitialize() {
    UMO::SetBG();
    ExtensionsLocalization::SetLocalizedString(m_Title, YUtilLocalization::NumberedKey("LobbyTitle", UMO::g_iServerID));
    m_Icon->SetIcon(UMO::g_iRole, UMO::g_iUserID);
    m_Level->SetLevel(UMO::g_iLevel, false);
    m_Nickname->SetText(UMO::g_strAccount);
    UpdateMyPoint();
}

void LobbyContent::UpdateMyPoint() { m_Point->SetPoint(UMO::g_iPoint, 0); }

Task<> LobbyContent::OnEnter() {
    connect(m_Open, &YButton::OnClick, this, &LobbyContent::OpenBtnActioin);
    connect(m_Fast, &YButton::OnClick, this, &LobbyContent::FastBtnAction);
    // The listing supersedes whatever was broadcast before the lobby existed.
    UMOServer::InstructionPoolLobby.clear();
    // Sent only after the pool is emptied, so the answer cannot be thrown away with the older
    // instructions.
    UMOServer::Send(UMOServer::Compose(LOBBY_SINGLE_ENUMLOBBY));
    // Not awaited: the loop lasts as long as the link and the scene do, so waiting for it would
    // keep the scene from finishing its entry.
    RunLoop();
    if (OnEnterDelegate) co_await OnEnterDelegate();
}

void LobbyContent::OpenBtnActioin() {
    if (!Scene()->IsSceneBusy()) ShowOpenSession(kAnyTable);
}

void LobbyContent::FastBtnAction() {
    auto busy = Scene()->TryBusy(Overlay::Dimmed);
    if (!busy) return;
    UMOServer::Send(UMOServer::Compose(LOBBY_SINGLE_AUTOSESSION));
    // Without this, the hold's destructor would clear the flag and take the overlay away as this
    // method returns, before the server has answered.
    busy.KeepUntilAnswered();
}

Task<> LobbyContent::RunLoop() {
    constexpr double kTickSeconds = 0.06;
    while (UMOServer::IsServerAlive && !Scene()->IsSceneDead()) {
        co_await Delay(kTickSeconds);
        ProcessInstruction();
    }
}

void LobbyContent::ProcessInstruction() {
    // Comes before the test for an empty pool so that it runs on every tick, also when the server
    // has sent nothing.
    UMOServer::CheckKeepAlive();
    if (UMOServer::InstructionPoolLobby.isEmpty()) return;

    // Takes one instruction per tick, from the front. With a tick of 0.06 seconds, ten waiting
    // instructions need about 0.6 seconds.
    const Instruction instruction = Instruction::Parse(UMOServer::InstructionPoolLobby.takeFirst());
    // An exception that escaped from here would end RunLoop, and no later instruction would be
    // handled. The failed one has already left the pool, so it is logged and not tried again.
    try {
        instruction.HandleOrDrop([&] { Dispatch(instruction); });
    } catch (const std::exception& fault) {
        YUtil::LogError(QString("Instruction %1 failed: %2").arg(instruction.code).arg(fault.what()));
    }
}

void LobbyContent::Dispatch(const Instruction& instruction) {
    const QString& payload = instruction.payload;
    switch (static_cast<UMOInstruction>(instruction.code)) {
        case LOBBY_SINGLE_ENUMLOBBY: return EnumLobby(payload);
        case LOBBY_BROADCAST_UPDATESESSIONDATA: return OnUpdateSessionData(payload);
        case LOBBY_BROADCAST_UPDATESESSIONSTRING: return OnUpdateSessionString(payload);
        case LOBBY_BROADCAST_UPDATESESSIONLOCK: return OnUpdateSessionLock(payload);
        case LOBBY_BROADCAST_CREATETABLE: return OnOpenSession(payload);
        case LOBBY_BROADCAST_JOINTABLE: return OnUserJoinSession(payload);
        case LOBBY_BROADCAST_EXITTABLE: return OnUserExitSession(payload);
        case LOBBY_BROADCAST_CLOSETABLE: return OnCloseSession(payload);
        case LOBBY_SINGLE_JOINSESSIONRESULT: return JoinSessionResult(payload);
        case LOBBY_BROADCAST_STARTGAMESESSION: return OnSessionStart(payload);
        case LOBBY_BROADCAST_ACTIVEGAMESCREEN: return OnActiveGameScreen();
        case LOBBY_BROADCAST_CHANGETABLEHOLDER: return OnChangeTableHolder(payload);
        // A code without a case is dropped without a log entry.
        default: return;
    }
}

void LobbyContent::EnumLobby(const QString& payload) {
    OnEnumLobby(payload);
    // Comes after the hook, so that no flow can start while the game is still taking in the
    // listing. EndBusy needs no hold and clears the flag whoever set it.
    Scene()->EndBusy();
    UpdateMyPoint();
}

// Unlike EnumLobby, this does not clear the busy flag itself but leaves that to the hook.
void LobbyContent::JoinSessionResult(const QString& payload) {
    OnJoinSessionResult(payload);
    UpdateMyPoint();
}
