/*
 * Shows the room in which the player waits at their own table. InitWaitPanel fills it once from a
 * session record, and the smaller methods then change single seats or the holder. The start button
 * is active for the holder alone, and its request passes through SendOnce. ClosePanel takes the
 * room away again, after a message if one is wanted.
 */
#include "shell/lobby/wait_panel.h"

#include "engine/core/completion.h"
#include "foundation/text/y_util_localization.h"
#include "platform/link/instruction_writer.h"
#include "platform/link/umo_server.h"
#include "platform/messages.h"
#include "platform/state/managers.h"
#include "platform/state/user.h"
#include "shell/game_state.h"
#include "shell/session_texts.h"

REGISTER_QML_TYPE(WaitPanel);

void WaitPanel::InitWaitPanel(const SessionData& session) {
    Base()->InitBasePanel("WaitTitle");
    connect(Base(), &BasePanel::OnBack, this, &WaitPanel::ExitTable);
    connect(m_Start, &YButton::OnClick, this, &WaitPanel::StartBtnAction);

    const bool isHolder = session.iTableHolder == UMO::g_iUserID;
    m_Start->View()->SetActive(isHolder);
    // Only the holder is shown the password here, and only when the table has one.
    if (isHolder && !session.strPW.isEmpty()) {
        m_Lock->SetActive(true);
        m_Password->SetText(session.strPW);
    }
    for (const int seat : kSeats) UpdatePlayer(session.iAID[seat], seat);
    ShowSettings(session);
}

void WaitPanel::ShowSettings(const SessionData& session) {
    m_TableIcon->SetTableID(session.iTableID);
    m_TableIcon->SetTableIcon(session.iTableStyle - 1);
    m_Mode->SetLocalized(App::ModePicture(u"WaitMode{0}", session.iMode));
    m_Bet->SetText(App::BetText(session.iBet));
    m_Speed->SetText(App::SpeedText(session.iSpeed));

    const QString observableKey = session.isObservable ? "WaitObservableOn" : "WaitObservableOff";
    m_Observable->SetSwitch(session.isObservable, YUtilLocalization::GetLocalizedString(observableKey));
    m_SuperChariot->SetSwitch(session.isSuperChariot, App::OnOffText(session.isSuperChariot));
    m_ShowPrisoner->SetSwitch(session.isShowPrisoner, App::OnOffText(session.isShowPrisoner));
}

void WaitPanel::UpdatePlayer(int aid, int position) {
    // The holder comes from App::g_Table and not from the record given to InitWaitPanel, so the
    // own table must be filled in before the room is created.
    m_Player[position]->UpdatePlayer(UMOServer::FindPlayer(aid), aid == App::g_Table.iTableHolder);
}

void WaitPanel::PlayerOut(int position) { m_Player[position]->UpdatePlayer(nullptr, false); }

// Here the holder is taken from the record passed in, and the start button changes hands together
// with the mark on the seats.
void WaitPanel::ChangeTableHolder(const SessionData& session) {
    for (const int seat : kSeats) m_Player[seat]->UpdateTableHolder(session.iAID[seat] == session.iTableHolder);
    m_Start->View()->SetActive(session.iTableHolder == UMO::g_iUserID);
}

void WaitPanel::StartBtnAction() {
    UMO::g_Sound->PlayOK();
    SendOnce(UMOInstruction::LOBBY_BROADCAST_STARTGAMESESSION);
}

void WaitPanel::SendOnce(UMOInstruction request) {
    // The exchange returns the old value: the first call finds false, sets the flag and sends,
    // while a second tap finds true and sends nothing.
    if (!std::exchange(m_isBusy, true)) UMOServer::Send(UMOServer::Compose(request));
}

Task<> WaitPanel::ClosePanel(bool isShowMessage) {
    // Awaited, so the room stays in place until the message is done.
    if (isShowMessage) co_await Global::ShowMessage(nullptr, Global::MakeLangKey("UMOCommon", "WaitClosed"));
    // A panel that is still sliding in would ignore the request, and stay for good.
    if (!Base()->IsReady()) co_await NextSignal(Base(), &BasePanel::OnReady);
    Base()->GoBack();
}
