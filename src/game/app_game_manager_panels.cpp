/*
 * Writes the state of the table into the labels, icons and bars around the board. Data is indexed
 * by position at the table, widgets by seat on the screen, and App::PosToSeat translates between
 * them; mixing the two would show a player's data on the wrong side. Names and levels come from
 * different sources for the own player, single mode and online opponents.
 */
#include "engine/tween/tweens.h"
#include "foundation/text/y_util_localization.h"
#include "game/app_game_manager.h"
#include "platform/decor.h"
#include "platform/link/umo_server.h"
#include "shell/game_state.h"

namespace {

constexpr float kPointCountTime = 0.3F;
/// From this many moves before a draw, the counter jumps at the player.
constexpr int kUrgentMoves = 3;

QString SpriteDigits(int value) { return UMO::StrToSprite(QString::number(value)); }

void ShowMovesLeft(Label* label, int moves, int threshold) {
    const bool isNone = moves < 0;
    // A negative count means that no limit is running. With a threshold of 10, the label is hidden
    // at -1 and 11 and shown from 0 to 10.
    label->SetActive(!isNone && moves <= threshold);

    const QString text = SpriteDigits(isNone ? 0 : moves);
    // Without this return, every update with an unchanged number would replay the jump below.
    if (text == label->Text()) return;
    label->SetRichText(text);
    // The label starts at three times its size and shrinks to normal, for 3, 2 and 1 but not for
    // 0.
    if (moves >= 1 && moves <= kUrgentMoves) Tweens::Scale(label, 1, 0.5).From(3);
}

}  // namespace

void AppGameManager::UpdatePlayerInfo(int position) {
    const MySession& table = App::g_Table;
    const int seat = App::PosToSeat(position);
    const int role = table.iRole[position];
    const int account = table.iAID[position];

    UserIcon* icon = m_UserIcon[seat];
    // The icon is set again only when it would differ. The account matters just for an uploaded
    // picture, since two such users share the same role.
    if (icon->Role() != role || (role == UMORole::IdUpload && icon->UserID() != account)) icon->SetIcon(role, account);
    m_Nickname[seat]->SetText(GetPlayerName(position));
    m_UserPoint[seat]->SetPoint(table.iPoint[position], kPointCountTime);
    m_UserLevel[seat]->SetLevel(GetPlayerLevel(position), true);
    // Offline there is no holder to compare with, so position 0 carries the mark.
    m_Master[seat]->SetActive(IsSingle ? position == 0 : table.iTableHolder == account);
}

// Null if the server's list has no such player, which both callers have to handle.
const PlayerData* AppGameManager::OnlinePlayer(int position) {
    return UMOServer::FindPlayer(App::g_Table.iAID[position]);
}

QString AppGameManager::GetPlayerName(int position) const {
    // Tested before the own position, because two people on one device are both numbered: position
    // 0 becomes "Player 1".
    if (App::g_isBattle) return Format(u"Player {0}", {position + 1});
    if (position == UMO::g_iPosition) return UMO::g_strAccount;
    if (IsSingle) {
        return YUtilLocalization::GetLocalizedString("UMORoleName",
                                                     Format(u"RoleName{0}", {App::g_Table.iAID[position]}));
    }
    const PlayerData* player = OnlinePlayer(position);
    return player ? player->strName : "AI";
}

int AppGameManager::GetPlayerLevel(int position) const {
    if (position == UMO::g_iPosition) return UMO::g_iLevel;
    const PlayerData* player = IsSingle ? nullptr : OnlinePlayer(position);
    // Opponents in single mode and players not found count as level 1.
    return player ? player->iLevel : 1;
}

void AppGameManager::UpdateLife(int position, double duration) {
    const int percent = LifePercent(position);
    // The same strict comparison as in CheckBtnEnable, so the bar's warning and the life condition
    // for a draw offer start at the same percentage.
    m_Life[App::PosToSeat(position)]->SetLife(percent, percent < m_iLifeDeadline, duration);
}

void AppGameManager::UpdateCounters(int position) {
    const int seat = App::PosToSeat(position);
    m_ThinkingTime[seat]->SetRichText(SpriteDigits(m_iThinkingTimeCounter[position]));
    m_NoPlay[seat]->SetRichText(SpriteDigits(m_iNoPlayCounter[position]));
}

void AppGameManager::UpdateBet() { m_Bet->SetRichText(SpriteDigits(App::g_Table.iBet)); }

void AppGameManager::UpdateForbiddenInfo() {
    ShowMovesLeft(m_ToContinuousMoveLimit, m_iToContinuousMoveLimit, m_iShowContinuousMoveLimit);
    ShowMovesLeft(m_ToSameTargetLimit, m_iToSameTargetLimit, m_iShowSameTargetLimit);
}
