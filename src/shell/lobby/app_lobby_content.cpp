/*
 * Turns the lobby's messages into changes of the table list, and of the wait panel while the
 * player sits at a table. OnEnable hooks the handlers into the lobby content, which calls them
 * with a text payload that InsFields splits. Most handlers find the row by its table ID through
 * ChangeSession, which also refreshes the visible cells. The own table, App::g_Table, is a
 * separate copy, so a change that concerns it is made in both places. OnActiveGameScreen finally
 * sets the game's times and switches scene.
 */
#include "shell/lobby/app_lobby_content.h"

#include "foundation/store/transaction.h"
#include "platform/messages.h"
#include "platform/player/avatars.h"
#include "platform/scene_switch.h"
#include "platform/settings.h"
#include "platform/state/user.h"
#include "shell/game_state.h"
#include "shell/lobby/open_dialog.h"
#include "shell/lobby/session_fields.h"
#include "shell/lobby/wait_panel.h"

REGISTER_QML_TYPE(AppLobbyContent);

namespace {

// The upper limit given for the table count when a listing is read.
constexpr int kMostTables = 100'000;
/// In place of an account: the server closed the table.
constexpr int kClosedByServer = -1;

void StoreLobbyDefaults(const InsFields& listing) {
    // Puts the six defaults into one transaction, which ends with the function.
    const SQLTransaction guard;
    UMO::SetBool("DefaultObservable", listing.Bool(1));
    UMO::SetBool("DefaultSuperChariot", listing.Bool(2));
    UMO::SetBool("DefaultShowPrisoner", listing.Bool(3));
    UMO::SetInt("DefaultBet", listing.Int(4));
    UMO::SetInt("DefaultSpeed", listing.Int(5));
    UMO::SetInt("DefaultRound", listing.Int(6));
}

}  // namespace

void AppLobbyContent::OnEnable() {
    using Self = AppLobbyContent;
    // Each hook keeps a bare pointer to this component, so none may be called after it is gone.
    m_Content->OnEnterDelegate = std::bind_front(&Self::OnEnter, this);
    m_Content->GoBackDelegate = std::bind_front(&Self::GoBack, this);
    m_Content->OnEnumLobby = std::bind_front(&Self::OnEnumLobby, this);
    m_Content->OnUpdateSessionData = std::bind_front(&Self::OnUpdateSessionData, this);
    m_Content->OnUpdateSessionString = std::bind_front(&Self::OnUpdateSessionString, this);
    m_Content->OnUpdateSessionLock = std::bind_front(&Self::OnUpdateSessionLock, this);
    m_Content->OnOpenSession = std::bind_front(&Self::OnOpenSession, this);
    m_Content->OnUserJoinSession = std::bind_front(&Self::OnUserJoinSession, this);
    m_Content->OnUserExitSession = std::bind_front(&Self::OnUserExitSession, this);
    m_Content->OnCloseSession = std::bind_front(&Self::OnCloseSession, this);
    m_Content->OnJoinSessionResult = std::bind_front(&Self::OnJoinSessionResult, this);
    m_Content->OnSessionStart = std::bind_front(&Self::OnSessionStart, this);
    m_Content->OnActiveGameScreen = std::bind_front(&Self::OnActiveGameScreen, this);
    m_Content->OnChangeTableHolder = std::bind_front(&Self::OnChangeTableHolder, this);
    m_Content->OnShowOpenSession = std::bind_front(&Self::OnShowOpenSession, this);
}

Task<> AppLobbyContent::OnEnter() {
    // Reads and clears the error in one step, so that the message is shown once and not at each
    // later entry.
    if (std::exchange(App::g_iGameFatalError, 0) == 0) co_return;
    co_await Global::ShowMessage(nullptr, Global::MakeLangKey("GameFatalError"));
}

// True means that the step back was used up by the open dialog; false leaves it to the caller.
bool AppLobbyContent::GoBack() {
    if (!m_OpenDialog) return false;
    m_OpenDialog->GoBack();
    return true;
}

SessionData* AppLobbyContent::Session(int tid) {
    // Table IDs count from 1 and rows from 0: ID 1 is row 0, and with 50 rows ID 50 is the last.
    // 0, 51 or a negative ID gives null.
    return tid >= 1 && tid <= m_Table->DataSource.size() ? &m_Table->DataSource[tid - 1] : nullptr;
}

// An unknown table ID is ignored, and `change` doesn't run. The reference is meant for the call
// alone, since a refill may replace the rows.
void AppLobbyContent::ChangeSession(int tid, const std::function<void(SessionData&)>& change) {
    SessionData* session = Session(tid);
    if (!session) return;
    change(*session);
    m_Table->Table()->RefreshCells();
}

// The ID alone isn't enough, as g_Table may still name a table when no panel is open.
bool AppLobbyContent::IsWaitingAt(int tid) const { return m_WaitPanel && tid == App::g_Table.iTableID; }

void AppLobbyContent::OnEnumLobby(const QString& payload) {
    const InsFields fields(payload, 11);
    // The bets are read first because the rows are built with them. They are then kept for later
    // messages, which bring a bet but not the list.
    const QList<int> bets = ReadBets(fields.List(8));
    m_Table->Refill(ReadSessions(fields.IntIn(0, 0, kMostTables), fields.List(10), bets));
    m_lstBetSelect = bets;
    StoreLobbyDefaults(fields);
    UMO::g_iPoint = fields.Int(7);
}

void AppLobbyContent::OnUpdateSessionData(const QString& payload) {
    const InsFields fields(payload, 11);
    ChangeSession(fields.Int(0), [&](SessionData& session) {
        session.isObservable = fields.Bool(1);
        session.isSuperChariot = fields.Bool(2);
        session.isShowPrisoner = fields.Bool(3);
        session.iMode = static_cast<GameMode>(fields.Int(4));
        session.iBet = fields.Int(5);
        session.iSpeed = fields.Int(6);
        session.iRoundLimit = fields.Int(10);
        // The style depends on the bet, so it is worked out again after the bet has changed.
        session.iTableStyle = EvalTableStyle(session.iBet, m_lstBetSelect);
    });
}

void AppLobbyContent::OnUpdateSessionString(const QString& payload) {
    const InsFields fields(payload, 3);
    ChangeSession(fields.Int(0), [&](SessionData& session) {
        session.strPW = fields.Text(1);
        session.strNote = fields.Text(2);
    });
}

void AppLobbyContent::OnUpdateSessionLock(const QString& payload) {
    const InsFields fields(payload, 3);
    ChangeSession(fields.Int(0), [&](SessionData& session) {
        session.TableState = static_cast<ChessGameTable::State>(fields.Int(1));
        session.isLocked = fields.Bool(2);
    });
}

void AppLobbyContent::OnOpenSession(const QString& payload) {
    const SessionData opened = ReadSession(InsFields::Record(payload), m_lstBetSelect);
    // The whole row is replaced, so nothing of the table's earlier session remains.
    ChangeSession(opened.iTableID, [&](SessionData& session) { session = opened; });
}

void AppLobbyContent::OnUserJoinSession(const QString& payload) {
    const InsFields fields(payload, 5);
    const int aid = fields.Int(1);
    const int position = fields.Int(2);
    ChangeSession(fields.Int(0), [&](SessionData& session) {
        session.iIPLevel = fields.Int(3);
        // The position comes from the message and is used as an index below, so a value that is no
        // seat must stop here.
        if (!IsSeat(position)) return;
        session.iAID[position] = aid;

        // The panel is told about other players; the player's own arrival changes the list row
        // alone.
        if (!IsWaitingAt(session.iTableID) || aid == UMO::g_iUserID) return;
        App::g_Table.iAID[position] = aid;
        App::g_Table.iRole[position] = UMO::EnsureRoleID(fields.Int(4));
        // A computer player is entered at the own table but isn't announced to the panel.
        if (!UMO::IsAI(aid)) m_WaitPanel->PlayerIn(aid, position);
    });
}

void AppLobbyContent::OnUserExitSession(const QString& payload) {
    const InsFields fields(payload, 4);
    const int aid = fields.Int(1);
    const int position = fields.Int(2);
    ChangeSession(fields.Int(0), [&](SessionData& session) {
        session.iIPLevel = fields.Int(3);
        // The seat is emptied only if this account still holds it. If account 7 leaves seat 0
        // where 9 now sits, 9 stays.
        if (IsSeat(position) && session.iAID[position] == aid) session.iAID[position] = 0;

        if (!IsWaitingAt(session.iTableID)) return;
        // The player's own exit closes the panel and unlocks the row; another's exit only empties
        // a seat on the panel.
        if (aid == UMO::g_iUserID) {
            session.isLocked = false;
            CloseWaitPanel(aid);
        } else if (IsSeat(position)) {
            m_WaitPanel->PlayerOut(position);
        }
    });
}

void AppLobbyContent::OnCloseSession(const QString& payload) {
    ChangeSession(InsFields(payload).Int(0), [&](SessionData& session) {
        session.Reset();
        // The panel gets the marker instead of an account, because no player's exit closed the
        // table.
        if (IsWaitingAt(session.iTableID)) CloseWaitPanel(kClosedByServer);
    });
}

void AppLobbyContent::OnSessionStart(const QString& payload) {
    // A started table is also shown as locked, without waiting for a lock message.
    ChangeSession(InsFields(payload).Int(0), [](SessionData& session) { session.isStarted = session.isLocked = true; });
}

void AppLobbyContent::OnActiveGameScreen() {
    // Takes the speed from the own table, which must be filled in by now. A speed outside 0 to 2
    // would leave the times as they were.
    App::SetTimeout(App::g_Table.iSpeed);
    // An earlier game of two people on this device may have left this set, and PosToSeat would
    // then no longer put the player at the bottom.
    App::g_isBattle = false;
    UMO::ReplaceSceneGame(false);
}

void AppLobbyContent::OnChangeTableHolder(const QString& payload) {
    const InsFields fields(payload, 2);
    SessionData* session = Session(fields.Int(0));
    if (!session) return;
    session->iTableHolder = fields.Int(1);
    // The row has its new holder by now; what follows is for the own table alone.
    if (session->iTableID != App::g_Table.iTableID) return;
    App::g_Table.iTableHolder = session->iTableHolder;
    // The holder may change when no panel is open, and then the stored value is enough.
    if (m_WaitPanel) m_WaitPanel->ChangeTableHolder(*session);
}
