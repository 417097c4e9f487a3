/*
 * Scripts the lobby side of the fake game server and reads back what the lobby shows. Tables
 * become records in a listing that the server gives as its answer, while later instructions are
 * pushed as text frames and waited for until the lobby's instruction pool is empty. Fixed steps of
 * time after that let the screen settle before a test looks at it.
 */
#include "support/lobby_rig.h"

#include "platform/link/instruction_queues.h"

using enum UMOInstruction;

void LobbyRig::ServeLobby(const QList<ServerTable>& tables, int count) {
    Server().Players = {{"Bob", kRivalID, 8000, 3, 9}, {"Carol", kCarolID, 600, 4, 2}};
    Server().Answer(LOBBY_SINGLE_ENUMLOBBY, {Listing(tables, count)});
}

void LobbyRig::OpenLobby(const QList<ServerTable>& tables, int count) {
    // The answer is registered before the change of scene, so that it is in place when the lobby
    // opens.
    ServeLobby(tables, count);
    GoToLobby();
    Step(0.2);
}

QString LobbyRig::Listing(const QList<ServerTable>& tables, int count) const {
    QList<decltype(ServerTable().Record())> records;
    for (const ServerTable& table : tables) records += table.Record();
    return UMOServer::Compose(LOBBY_SINGLE_ENUMLOBBY, count, false, true, false, 100, 1, 10, kListedPoints, Bets, "",
                              records);
}

QString LobbyRig::JoinResult(int code, const ServerTable& table, int position) const {
    // The numeric limits all differ, so a field read from the wrong position shows up as a wrong
    // number.
    return UMOServer::Compose(
        LOBBY_SINGLE_JOINSESSIONRESULT, code, kSeatedPoints, position, !IsSeat(position), table.id, 0, 2, 0,
        table.seats[0], table.seats, std::array{2, 3}, table.bet, Bets, table.speed, 10, table.mode, 0,
        table.isObservable, table.isSuperChariot, table.isShowPrisoner,
        /* the limits: */ 20, 21, 22, true, 24, 25, 26, 27, 28, 29, 30, 31, table.password, table.note);
}

void LobbyRig::TellText(const QString& frame) {
    Server().SendText(frame);
    // The pool is also empty before the frame has arrived; without these frames the wait below
    // could end at once.
    Frames(2);
    if (!Until([] { return UMOServer::InstructionPoolLobby.isEmpty(); }))
        throw std::runtime_error("The lobby is stuck");
    Step(0.3);
}

void LobbyRig::TapAndWait(const Node* node) {
    if (!node) throw std::runtime_error("There is nothing to tap in " + SceneName().toStdString());
    Tap(node);
    Step(1.1);
}

SessionCell* LobbyRig::Cell(int tid) {
    // Table numbers start at 1 and cells at 0, so table 3 is cell 2.
    const Node* cell = Find<SessionTable>()->Table()->CellAt(tid - 1);
    if (!cell) throw std::runtime_error("That table is not in view");
    return cell->GetComponent<SessionCell>();
}

QStringList LobbyRig::Texts(const Component* component) {
    QStringList texts;
    for (const Label* label : component->View()->GetAllInChildren<Label>()) {
        // Visibility here includes that of the ancestors, so labels in a hidden group are left
        // out.
        if (label->isVisible()) texts += label->Text();
    }
    return texts;
}
