/*
 * Runs the buttons beside the board and the in-game menu. CheckBtnEnable decides when a draw or a
 * surrender may be offered, and Confirm asks the player before either is sent. The menu's entries
 * and its information text depend on single mode and on whether the player holds the table.
 * Changes of password or note are sent as requests and are not stored in App::g_Table here.
 */
#include "foundation/util/time.h"
#include "game/app_game_manager.h"
#include "game/menu/game_menu_panel.h"
#include "platform/link/umo_instruction.h"
#include "platform/messages.h"
#include "platform/openers/input.h"
#include "platform/popups.h"
#include "shell/app_sound.h"
#include "shell/game_state.h"
#include "shell/session_texts.h"

using YUtilLocalization::GetLocalizedString;

namespace {

constexpr qint64 kMillisPerMinute = 60'000;

// Password and note are offered online to the table holder alone; single mode is tested first, so
// the holder plays no part there.
QList<MenuType> MenuEntries(bool isSingle) {
    using enum MenuType;
    if (isSingle) return {Music, Sound, GameCustom1, GameCustom2, Exit};
    if (UMO::g_iUserID == App::g_Table.iTableHolder) return {Music, Sound, Password, Note, Exit};
    return {Music, Sound, Exit};
}

QString TableInfo(bool isSingle) {
    const MySession& table = App::g_Table;
    // Rounds are counted from 0 but shown from 1.
    const int round = table.iRound + 1;
    const QString bet = App::BetText(table.iBet);
    const QString chariot = App::OnOffText(table.isSuperChariot);
    const QString prisoner = App::OnOffText(table.isShowPrisoner);
    if (isSingle) return GetLocalizedString("GameSessionInfoOffline", {round, bet, chariot, prisoner});
    return GetLocalizedString("GameSessionInfo",
                              {round, bet, App::SpeedText(table.iSpeed), chariot, prisoner, table.iCurrentObserverNum});
}

QString ChangeTitle(const QString& key, const QString& current) {
    const QString shown = current.isEmpty() ? GetLocalizedString("UMOCommon", "None") : current;
    return GetLocalizedString("UMOCommon", key, {shown});
}

}  // namespace

void AppGameManager::DisableAllBtn() {
    for (YButton* button : {m_QuitEatBtn, m_RequestDrawGameBtn, m_RequestLoseBtn}) button->SetInteractable(false);
}

void AppGameManager::CheckBtnEnable() {
    if (App::g_isObserver) return;
    const qint64 elapsed = YUtil::CurrentTimeMillis() - m_llGameStartStamp;
    // Both buttons stay off until the own colour is on display, however much time has passed.
    const bool hasColors = m_Color[SeatBottom]->IsVisible();
    // The limit is inclusive: for 2 minutes, 120,000 ms is enough and 119,999 ms is not.
    const auto hasPlayed = [=](int minutes) { return hasColors && elapsed >= minutes * kMillisPerMinute; };

    // Strictly below the deadline: with a deadline of 30, a life of 30 percent does not allow a
    // draw offer yet, 29 does.
    const bool isDying = LifePercent(UMO::g_iPosition) < m_iLifeDeadline;
    // RespondDrawGame counts the refusals. With a limit of 3, the third refusal ends the offers.
    const bool hasOffersLeft = m_iDrawGameRefusedCounter < m_iRequestDrawGameLimit;
    m_RequestDrawGameBtn->SetInteractable(hasPlayed(m_iEnableDrawGameTime) && isDying && hasOffersLeft);
    m_RequestLoseBtn->SetInteractable(hasPlayed(m_iEnableLoseTime));
}

// The game goes on while the question is open, so a caller has to check its state again after the
// answer.
Task<bool> AppGameManager::Confirm(const QString& key) {
    m_Sound->PlayOK();
    return Global::ShowConfirm(TopTransform(), Global::MakeLangKey(key));
}

void AppGameManager::MenuBtnAction() {
    m_Sound->PlayOK();
    if (m_MenuPanel) return;
    m_MenuPanel = Popups::Open<GameMenuPanel>("GameMenuPanel", TopTransform(), [this](GameMenuPanel& menu) {
        menu.Init(App::g_Table.iTableID, App::g_Table.iTableStyle, TableInfo(IsSingle), MenuEntries(IsSingle));
        connect(&menu, &MenuPanel::OnExit, this, &AppGameManager::ExitBtnAction);
        connect(&menu, &MenuPanel::OnPassword, this, &AppGameManager::ChangePassword);
        connect(&menu, &MenuPanel::OnNote, this, &AppGameManager::ChangeNote);
    });
}

Task<> AppGameManager::ChangePassword() {
    // Only the length of the password is shown: four characters give "****", and none gives the
    // localized "None" from ChangeTitle.
    const QString masked(App::g_Table.strPW.size(), '*');
    const auto [isCanceled, password] = co_await UMO::ShowInputDigits(
        TopTransform(), ChangeTitle("SessionChangePW", masked), GetLocalizedString("UMOCommon", "SessionChangePWMemo"));
    // An empty entry is dropped only if no password is set; otherwise it is sent and stands for
    // removing the old one.
    if (isCanceled || (password.isEmpty() && App::g_Table.strPW.isEmpty())) co_return;
    // The instruction carries both strings, so the note goes along unchanged. It is read after the
    // wait, so a change made meanwhile is not overwritten with an older text.
    Write(UMOInstruction::LOBBY_BROADCAST_UPDATESESSIONSTRING, password, App::g_Table.strNote);
}

Task<> AppGameManager::ChangeNote() {
    const auto [isCanceled, note] =
        co_await UMO::ShowInput(TopTransform(), ChangeTitle("SessionChangeNote", App::g_Table.strNote),
                                GetLocalizedString("UMOCommon", "SessionChangeNoteMemo"));
    if (isCanceled || (note.isEmpty() && App::g_Table.strNote.isEmpty())) co_return;
    // The password goes along for the same reason as the note in ChangePassword.
    Write(UMOInstruction::LOBBY_BROADCAST_UPDATESESSIONSTRING, App::g_Table.strPW, note);
}
