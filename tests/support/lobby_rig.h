#pragma once

#include "shell/lobby/session_cell.h"
#include "support/table_rig.h"

/// A table as the server describes it.
struct ServerTable {
    int id = 1;
    /// The first account holds the table.
    PerSeat<int> seats{};
    int bet = 100;
    int speed = 1;
    int mode = 0;
    bool isLocked = false;
    bool isObservable = true;
    bool isSuperChariot = false;
    bool isShowPrisoner = false;
    QString password = "";
    QString note = "";

    auto Record() const {
        return std::tuple(id, "", 0, seats[0], seats[1], seats[0], 0, 0, 10, bet, speed, mode, false, isLocked,
                          isObservable, isSuperChariot, isShowPrisoner, password, note);
    }
};

/// The lobby of a server on which "Bob" (`kRivalID`) and "Carol" are on line.
class LobbyRig : public TableRig {
public:
    static constexpr int kCarolID = 3003;
    static constexpr int kListedPoints = 24000;
    static constexpr int kSeatedPoints = 23500;
    /// Codes of a join result.
    static constexpr int kWaiting = 1;
    static constexpr int kPlaying = 2;

    /// What the server allows.
    QList<int> Bets{0, 100, 500, 1000, 5000, 10000};

    /// From now on the server has `count` tables, of which these are in use.
    void ServeLobby(const QList<ServerTable>& tables, int count = 8);
    /// The same, and goes there and waits for the listing.
    void OpenLobby(const QList<ServerTable>& tables, int count = 8);
    QString Listing(const QList<ServerTable>& tables, int count) const;
    QString JoinResult(int code, const ServerTable& table, int position) const;

    /// Has the server send an instruction, and waits until the lobby has taken it and has come to rest.
    void Tell(InstructionCode auto code, const auto&... fields) { TellText(UMOServer::Compose(code, fields...)); }
    void TellText(const QString& frame);
    /// Taps, and waits for whatever opens or closes, and for the button to take taps again.
    void TapAndWait(const Node* node);
    void TapNamed(const QString& name) { TapAndWait(FindNamed(name)); }

    /// The cell of a table that is in view.
    static SessionCell* Cell(int tid);
    static bool IsShown(const QObject* component, const char* field) {
        return Field<Node*>(component, field)->isVisible();
    }
    /// The texts on screen inside a component's view.
    static QStringList Texts(const Component* component);
};
