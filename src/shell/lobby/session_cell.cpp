/*
 * Draws one table of the lobby and answers the taps on it. UpdateCell stores a copy of the record,
 * and the other methods work from that copy, so a tap concerns the table that the cell showed
 * last. Joining is left to AppLobbyContent, which decides whether the table can be entered.
 */
#include "shell/lobby/session_cell.h"

#include "foundation/util/numbers.h"
#include "platform/link/umo_server.h"
#include "platform/messages.h"
#include "platform/state/managers.h"
#include "shell/lobby/app_lobby_content.h"
#include "shell/session_texts.h"

REGISTER_QML_TYPE(SessionTable);
REGISTER_QML_TYPE(SessionCell);

void SessionCell::Start() {
    connect(m_CellBtn, &YButton::OnClick, this, &SessionCell::OnClick);
    connect(m_NoteBtn, &YButton::OnClick, this, &SessionCell::OnNote);
}

void SessionCell::UpdateCell(YTable<SessionData>* /*table*/, int /*index*/, const SessionData& session) {
    m_Session = session;
    const bool isInUse = session.PersonCount() > 0;
    m_BG->SetSprite(m_BGSprite[isInUse ? 0 : 1]);
    m_TableIcon->SetTableID(session.iTableID);
    // Styles count from 1 and icons from 0, so style 3 takes icon 2.
    m_TableIcon->SetTableIcon(session.iTableStyle - 1);

    m_Tap2Join->SetActive(!isInUse);
    m_TableInfo->SetActive(isInUse);
    m_NoteBtn->View()->SetActive(isInUse && !session.strNote.isEmpty());
    m_Mask->SetActive(isInUse && session.isLocked);
    m_Lock->SetActive(isInUse && !session.strPW.isEmpty());
    // An empty table has no settings or players to show, and its info node is already inactive.
    if (!isInUse) return;

    ShowSettings();
    for (const int seat : kSeats) ShowSeat(seat);
    // Line breaks are dropped without a space in their place, so "a", a break and "b" show as
    // "ab". The stored record keeps them for OnNote.
    m_Note->SetText(QString(session.strNote).remove(u'\n'));
}

void SessionCell::ShowSettings() {
    m_Speed->SetText(App::SpeedText(m_Session.iSpeed));
    m_Bet->SetText(App::BetText(m_Session.iBet));
    m_Observable->SetSprite(m_ObservableSprite[m_Session.isObservable]);
    m_ObservableState->SetText(App::OnOffText(m_Session.isObservable));
    m_ObservableState->SetColor(YUtil::RGB(m_Session.isObservable ? 0xFDDB3C : 0xFF0A08));
    m_Mode->SetLocalized(App::ModePicture(u"LobbyMode{0}", m_Session.iMode));
    m_Chariot->SetSprite(m_ChariotSprite[m_Session.isSuperChariot]);
    m_Prisoner->SetSprite(m_PrisonerSprite[m_Session.isShowPrisoner]);
}

void SessionCell::ShowSeat(int seat) {
    const int aid = m_Session.iAID[seat];
    // No player is found for some seats, and those are hidden before anything is read through the
    // pointer.
    const PlayerData* player = UMOServer::FindPlayer(aid);
    m_Player[seat]->SetActive(player != nullptr);
    if (!player) return;

    m_UserName[seat]->SetText(player->strName);
    m_UserLevel[seat]->SetLevel(player->iLevel, true);
    // Any change in the lobby redraws every cell, which must not fetch an uploaded picture each time.
    UserIcon* icon = m_UserIcon[seat];
    // Both must match: a new person in the seat or a new role for the same person still sets the
    // icon again.
    if (icon->UserID() == aid && icon->Role() == player->iRole) return;
    icon->SetIcon(player->iRole, 0);  // Or the last player's face would stay until that picture has arrived.
    icon->SetIcon(player->iRole, aid);
}

void SessionCell::OnClick() {
    UMO::g_Sound->PlayOK();
    AppLobbyContent::Instance->JoinTable(m_Session.iTableID);
}

void SessionCell::OnNote() {
    UMO::g_Sound->PlayOK();
    if (m_Session.isLocked) return;
    // As an argument, a note is never taken for a reference to one of our own texts.
    Global::ShowMessage(nullptr, Global::MakeLangKey("Lobby", "NoteMessage"), {m_Session.strNote});
}
