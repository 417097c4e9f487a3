/*
 * Handles the offers beside the score: doubling it, earning items and reading the item rules.
 * ShowOffers sets them up and keeps the points that a doubling adds. While an offer is open,
 * m_isPauseCountdown holds the countdown that AutoNextGame runs, so the next game doesn't start
 * behind it.
 */
#include "foundation/sound/sound_manager.h"
#include "foundation/store/transaction.h"
#include "foundation/text/text_tween.h"
#include "game/app_game_manager.h"
#include "game/score/game_result.h"
#include "platform/messages.h"
#include "platform/player/single_player.h"
#include "platform/settings.h"
#include "platform/state/managers.h"
#include "platform/web/reports.h"
#include "scenes/flows/reward_gate.h"
#include "shell/game_state.h"
#include "shell/items/item_reward.h"
#include "shell/items/item_rule_dialog.h"
#include "shell/items/items.h"

namespace {

/// Against the computer, the player has this position.
constexpr int kPlayer = 0;
constexpr QColor kDoubledColor(0x5c, 0xc7, 0x9a);
constexpr double kCountUpSeconds = 1;

}  // namespace

void GameResult::ShowOffers(int winner, int winPoint) {
    m_iWinPoint = winPoint;
    m_DoubleScore->View()->SetActive(winner == kPlayer);
    for (int index = 0; index < m_Reward.size(); ++index) ShowItemStock(index);
    m_ItemPanel->SetActive(true);
}

void GameResult::ShowItemStock(int index) {
    App::ShowItemStock(DefineApp::ItemKey.at(index), m_ItemRemain[index], m_ItemExpireBG[index], m_ItemExpire[index]);
}

// Calling the result with true holds the countdown, with false releases it. Whoever receives it
// has to make the second call too, or the count stands still.
std::function<void(bool)> GameResult::CountdownPauser() {
    return [this](bool isEngaged) { m_isPauseCountdown = isEngaged; };
}

Task<> GameResult::DoubleScoreBtnAction() {
    const BusyHold earned =
        co_await WatchRewardedAdvert({Global::MakeLangKey("RewardConfirmDoubleScore"), {}, CountdownPauser()});
    // Without the reward nothing is granted, and the button stays for another try.
    if (!earned) co_return;

    // The button goes once the doubling is earned; ShowOffers brings it back when the player next
    // wins.
    m_DoubleScore->View()->SetActive(false);
    GrantDoubleScore();
    Label* total = m_Score[kPlayer][kTotal];
    total->SetColor(kDoubledColor);
    // A win of 15 points counts up from 15 to 30 on the board, while GrantDoubleScore adds just
    // the 15 that make the difference.
    TextTween::DOTextInt(total, m_iWinPoint, 2 * m_iWinPoint, kCountUpSeconds);
}

void GameResult::GrantDoubleScore() const {
    // Lives until the method returns, so all the calls below fall within its scope.
    const SQLTransaction allOrNothing;
    UMO::AddInt("SingleDoubleScore");
    UMO::AddInt("SingleWinPoint", m_iWinPoint);
    UMO::SetBool("SingleRecordDirty", true);
    UMO::GetSinglePoint(App::g_Table.iAID[kPlayer], m_iWinPoint, false);
    UMO::HttpReportRewardEvent(false, "SingleDoubleScore");
}

Task<> GameResult::RewardBtnAction(QString item) {
    // The stock is redrawn only if the item was earned.
    if (co_await App::EarnItem(item, CountdownPauser())) ShowItemStock(DefineApp::ItemIndex(item));
}

void GameResult::ItemRuleBtnAction() {
    UMO::g_Sound->PlayOK();
    m_isPauseCountdown = true;
    // The QPointer becomes null if this object is destroyed first, so closing the rules after that
    // touches nothing.
    App::ShowItemRule(Scene()->TopTransform(), [self = QPointer(this)] {
        if (self) self->m_isPauseCountdown = false;
    });
}
