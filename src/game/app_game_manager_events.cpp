/*
 * Applies events at the table, such as joining, leaving, a changed bet or a chat line, to the
 * shared session App::g_Table and redraws what depends on it. Each handler reads its values by
 * field number and stores them before it refreshes the display. The chat button and list work the
 * other way and send a phrase out.
 */
#include "game/app_game_manager.h"
#include "platform/link/umo_server.h"
#include "platform/messages.h"
#include "platform/player/avatars.h"
#include "shell/app_sound.h"
#include "shell/game_state.h"

void AppGameManager::JoinTable(const GameFields& fields) {
    MySession& table = App::g_Table;
    // Observers take no seat, so they are counted and the seat fields stay unread.
    if (const bool isObserver = fields.Bool(5); isObserver) {
        ++table.iCurrentObserverNum;
        return;
    }
    const int position = fields.Seat(2);
    table.iAID[position] = fields.Int(1);
    table.iRole[position] = UMO::EnsureRoleID(fields.Int(4));
    const PlayerData* player = OnlinePlayer(position);
    table.iPoint[position] = player ? player->iPoint : 0;
    if (UMO::IsPlayer(table.iAID[position])) ++table.iCurrentPlayerNum;
    UpdatePlayerInfo(position);
}

void AppGameManager::ExitTable(const GameFields& fields) {
    // This client's own departure is handled by LeaveSeat and the change of scene.
    if (fields.Int(0) == UMO::g_iUserID) return;
    MySession& table = App::g_Table;
    if (const bool isObserver = fields.Bool(3); isObserver) {
        --table.iCurrentObserverNum;
        return;
    }
    const int position = fields.Seat(1);
    table.iAID[position] = 0;
    table.iPoint[position] = 0;
    --table.iCurrentPlayerNum;
    UpdatePlayerInfo(position);
}

void AppGameManager::KickPlayer(const GameFields& fields) {
    if (IsSingle) return;
    // Kept in members because CheckExitGame may put the kick off until the score, and a later call
    // then needs both values.
    std::tie(m_iKickType, m_iKickPoint) = std::pair(fields.Int(0), fields.Int(1));
    CheckExitGame();
}

void AppGameManager::ChangeTableHolder(const GameFields& fields) {
    App::g_Table.iTableHolder = fields.Int(0);
    // A holder without a position at this table is recorded, but no panel is redrawn.
    if (App::GetIDPos(App::g_Table.iTableHolder) < 0) return;
    // The former holder's panel loses its mark.
    for (const int position : kSeats) UpdatePlayerInfo(position);
}

void AppGameManager::ChangeTableState(const GameFields& fields) {
    App::g_Table.TableState = fields.Enum(0, ChessGameTable::State::Interrupt);
    // Compares the state just stored. While the score is on show, any table state other than Score
    // means that the table has moved on.
    if (m_GameState == GameState::Score && App::g_Table.TableState != ChessGameTable::State::Score) OnNextGame();
}

void AppGameManager::ChangeBet(const GameFields& fields) {
    App::g_Table.iBet = fields.Int(0);
    UpdateBet();
}

/// The other player has fled from the game. The platform has already credited the points.
void AppGameManager::WinnerPointUpdated(const GameFields& fields) {
    const int won = fields.Int(0);
    if (IsSeat(UMO::g_iPosition)) {
        // The total is copied and the won points are not added, since they are already in it.
        App::g_Table.iPoint[UMO::g_iPosition] = UMO::g_iPoint;
        UpdatePlayerInfo(UMO::g_iPosition);
    }
    Global::ShowMessage(TopTransform(), Global::MakeLangKey("GameEscapeWin"), {won});
}

void AppGameManager::ChangeTableString(const GameFields& fields) {
    std::tie(App::g_Table.strPW, App::g_Table.strNote) = std::pair(fields.Text(0), fields.Text(1));
}

void AppGameManager::ShowChatMessage(const GameFields& fields) {
    m_ChatMessage[App::PosToSeat(fields.Seat(0))]->Show(fields.Text(1));
}

void AppGameManager::ChatBtnAction() {
    m_Sound->PlayOK();
    m_ChatList->Show();
}

/// The phrase travels in the sender's language.
void AppGameManager::OnChatList(int index) {
    m_ChatList->Hide();
    const QString phrase = m_ChatList->Options().at(index);
    Write(AppInstruction::GAME_INSTANT_BROADCAST_CHATMESSAGE, UMO::g_iPosition, phrase);
    // Shown here directly, as the sender's own bubble is at the bottom seat.
    m_ChatMessage[SeatBottom]->Show(phrase);
}
