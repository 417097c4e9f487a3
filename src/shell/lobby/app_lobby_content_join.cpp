/*
 * Brings the player from a tap on a table to a seat at it. JoinTable and OnShowOpenSession lead to
 * a request and leave the lobby busy until the server answers. OnJoinSessionResult takes that hold
 * over, AdoptOwnTable copies the answer into App::g_Table and the other shared values, and
 * EnterWaitingRoom and ShowWait build the room. The hold moves from method to method, so a return
 * before the room stands drops it and frees the lobby. CloseWaitPanel ends the room and empties
 * App::g_Table.
 */
#include "foundation/store/transaction.h"
#include "foundation/util/log.h"
#include "platform/link/instruction_writer.h"
#include "platform/link/umo_server.h"
#include "platform/messages.h"
#include "platform/openers/input.h"
#include "platform/popups.h"
#include "platform/settings.h"
#include "platform/state/screen_roots.h"
#include "platform/state/user.h"
#include "scenes/lobby/lobby_manager.h"
#include "shell/game_state.h"
#include "shell/lobby/app_lobby_content.h"
#include "shell/lobby/open_dialog.h"
#include "shell/lobby/session_fields.h"
#include "shell/lobby/wait_panel.h"
#include "shell/session_texts.h"

namespace {

/// Of the codes of a join result. Any other below the errors means that the game is under way.
constexpr int kTableWaits = 1;
constexpr int kFirstJoinError = 30000;

LobbyManager* Scene() { return LobbyContent::Scene(); }

/// The table reads these when its scene loads.
void StoreTableLimits(const InsFields& result) {
    constexpr std::pair<const char*, int> kFieldOfLimit[] = {
        {"LifeDeadline", 20},         {"EnableDrawGameTime", 21},  {"EnableLoseTime", 22},
        {"ExtraBetRate", 24},         {"ThinkingTimeLimit", 25},   {"MaxAllowNoPlay", 26},
        {"RequestDrawGameLimit", 27}, {"ContinuousMoveLimit", 28}, {"ShowContinuousMoveLimit", 29},
        {"SameTargetLimit", 30},      {"ShowSameTargetLimit", 31},
    };
    // The guard lives to the end of the function, so the flag written after the loop is part of
    // the same transaction. Field 23 is not in the list above because it is a flag, not a number.
    const SQLTransaction guard;
    for (const auto& [key, field] : kFieldOfLimit) UMO::SetInt(key, result.Int(field));
    UMO::SetBool("ExtraBet", result.Bool(23));
}

/// Two of the texts name a number of points. The general one, for a code without a text, names the code.
void ShowJoinError(const InsFields& result) {
    const int code = result.Int(0);
    const int argument = code == 30006 || code == 30011 ? result.Int(1) : code;
    Global::ShowMessage(nullptr, Global::MakeLangKey(YUtilLocalization::NumberedKey("JoinError", code)), {argument});
}

}  // namespace

Task<> AppLobbyContent::JoinTable(int tid) {
    const SessionData* session = Session(tid);
    if (Scene()->IsSceneBusy() || !session || session->isLocked) co_return;
    // Counted before the password prompt suspends the task, since a new listing may end the
    // pointer's life meanwhile. A table with no free seat is joined as an observer.
    const int persons = session->PersonCount();
    if (persons == 0) co_return co_await OnShowOpenSession(tid);

    auto busy = Scene()->HoldBusy();
    if (!session->strPW.isEmpty() && !co_await AskPassword(tid)) co_return;
    SendJoinTable(tid, persons == kSeatCount);
    busy.KeepUntilAnswered();
}

// The protocol sends every table's password to every client and has no field for the player's guess.
Task<bool> AppLobbyContent::AskPassword(int tid) {
    auto* const prompt = App::IsKeypadPassword(Session(tid)->strPW) ? UMO::ShowInputDigits : UMO::ShowInput;
    const QString title = Localization::Instance().Text({"UMOCommon", "SessionInputPW"});
    const auto [isCanceled, text] = co_await prompt(Scene()->TopTransform(), title, "");
    if (isCanceled || text.isEmpty()) co_return false;

    // Looked up again because the listing may have changed while the prompt was open. A table that
    // has vanished gives the same message as a wrong password.
    if (const SessionData* session = Session(tid); session && text == session->strPW) co_return true;
    co_await Global::ShowMessage(Scene()->TopTransform(), Global::MakeLangKey("UMOCommon", "JoinErrorPW"));
    co_return false;
}

void AppLobbyContent::SendJoinTable(int tid, bool isObserver) {
    constexpr int kAnySeat = -1;
    UMOServer::Send(UMOServer::Compose(UMOInstruction::LOBBY_SINGLE_JOINSESSION, tid, kAnySeat, isObserver ? 1 : 0));
}

Task<> AppLobbyContent::OnShowOpenSession(int tid) {
    GoBack();
    const auto busy = Scene()->HoldBusy();
    const auto init = [this, tid](OpenDialog& dialog, Completion<bool> answer) {
        m_OpenDialog = &dialog;
        dialog.Init(tid, m_lstBetSelect);
        connect(&dialog, &OpenDialog::OnClose, this, [answer](bool isRequested) { answer.Set(isRequested); });
    };
    const bool isRequested = co_await Popups::Ask<OpenDialog>("OpenDialog", Scene()->TopTransform(), false, init);
    m_OpenDialog = nullptr;
    // The hold above ends with this function, so the wait for the server needs its own. If a room
    // already stands, the answer has come, and a new hold would wait for nothing.
    if (isRequested && !m_WaitPanel) Scene()->HoldBusy(Overlay::Dimmed).KeepUntilAnswered();
}

void AppLobbyContent::OnJoinSessionResult(const QString& payload) {
    // Taken over before anything is read, so that a malformed answer frees the lobby too.
    auto busy = Scene()->HoldBusy();
    const InsFields result(payload);
    const int code = result.Int(0);
    if (code >= kFirstJoinError) return ShowJoinError(result);

    AdoptOwnTable(result);
    if (code == kTableWaits) EnterWaitingRoom(std::move(busy));
}

void AppLobbyContent::AdoptOwnTable(const InsFields& result) {
    const int position = result.IntIn(2, 0, std::numeric_limits<int>::max());
    // The bets must be read before the table, whose style is worked out from them.
    const QList<int> bets = ReadBets(result.List(12));
    App::g_Table = ReadOwnTable(result, bets);
    m_lstBetSelect = bets;
    UMO::g_iPoint = result.Int(1);
    UMO::g_iPosition = position;
    App::g_isObserver = result.Bool(3);
    StoreTableLimits(result);
}

void AppLobbyContent::EnterWaitingRoom(BusyHold busy) {
    const int tid = App::g_Table.iTableID;
    if (!Session(tid)) return YUtil::LogError("Session not found");

    // Copying into a SessionData keeps only the part of the own table that a row holds. The forced
    // lock makes JoinTable ignore taps on this row.
    ChangeSession(tid, [](SessionData& session) {
        // The table's progress is not the join result's to tell.
        SessionData own = App::g_Table;
        own.TableState = session.TableState;
        own.isStarted = session.isStarted;
        own.isLocked = true;
        session = own;
    });
    ShowWait(*Session(tid), std::move(busy));
}

Task<> AppLobbyContent::ShowWait(SessionData session, BusyHold busy) {
    if (m_WaitPanel) Destroy(m_WaitPanel->View());
    WaitPanel* room = Popups::Create<WaitPanel>("WaitPanel", UMO::GetContentRT("Lobby"),
                                                [&](WaitPanel& panel) { panel.InitWaitPanel(session); });
    m_WaitPanel = room;
    if (!room) co_return;

    // An older room may be dismissed after a new one has taken its place. The captured pointer is
    // only compared, so such a late signal leaves the new room in m_WaitPanel.
    connect(room->Base(), &BasePanel::OnDismiss, this, [this, room] {
        if (m_WaitPanel == room) m_WaitPanel = nullptr;
    });
    co_await room->Show();
    busy.Release();
}

Task<> AppLobbyContent::CloseWaitPanel(int exitAID) {
    // Worked out before the first wait, while App::g_Table still names the holder. If holder 12
    // leaves and this player is 15, the message appears; if this player is 12, it does not.
    const bool hasHolderLeft = exitAID == App::g_Table.iTableHolder && exitAID != UMO::g_iUserID;
    if (m_WaitPanel) co_await m_WaitPanel->ClosePanel(hasHolderLeft);
    m_WaitPanel = nullptr;
    App::g_Table.Reset();
    Scene()->EndBusy();
}
