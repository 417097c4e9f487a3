#pragma once

#include "scenes/base/busy_hold.h"
#include "scenes/lobby/lobby_content.h"
#include "shell/lobby/session_cell.h"

class InsFields;
class OpenDialog;
class WaitPanel;

/// The game's half of the lobby: it keeps the tables in step with the server, and gets the player a seat.
class AppLobbyContent : public Component {
    Q_OBJECT

public:
    static inline QPointer<AppLobbyContent> Instance;

    /// None for a number that the last listing did not have. The next listing ends the pointer's life.
    SessionData* Session(int tid);

    /// A tap on a table: opens an empty one, and joins or watches any other.
    Task<> JoinTable(int tid);
    void SendJoinTable(int tid, bool isObserver);
    Task<> OnShowOpenSession(int tid);

protected:
    void Awake() override { Instance = this; }
    void OnEnable() override;

private:
    // app_lobby_content.cpp: the list of tables.
    Task<> OnEnter();
    bool GoBack();
    void OnEnumLobby(const QString& payload);
    void OnUpdateSessionData(const QString& payload);
    void OnUpdateSessionString(const QString& payload);
    void OnUpdateSessionLock(const QString& payload);
    void OnOpenSession(const QString& payload);
    void OnUserJoinSession(const QString& payload);
    void OnUserExitSession(const QString& payload);
    void OnCloseSession(const QString& payload);
    void OnSessionStart(const QString& payload);
    void OnActiveGameScreen();
    void OnChangeTableHolder(const QString& payload);
    /// Runs `change` on that table, if there is one, and redraws the list.
    void ChangeSession(int tid, const std::function<void(SessionData&)>& change);
    bool IsWaitingAt(int tid) const;

    // app_lobby_content_join.cpp: the way to a seat.
    Task<bool> AskPassword(int tid);
    void OnJoinSessionResult(const QString& payload);
    void AdoptOwnTable(const InsFields& result);
    void EnterWaitingRoom(BusyHold busy);
    /// The scene is freed once the room is in place.
    Task<> ShowWait(SessionData session, BusyHold busy);
    /// `exitAID` is whose leaving closed the room.
    Task<> CloseWaitPanel(int exitAID);

    /// Its rows are the records themselves: table n is row n - 1.
    VIEW_FIELD(SessionTable*, m_Table);
    VIEW_FIELD(LobbyContent*, m_Content);
    QList<int> m_lstBetSelect;
    QPointer<OpenDialog> m_OpenDialog;
    QPointer<WaitPanel> m_WaitPanel;
};
