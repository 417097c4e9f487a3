/*
 * Leads from the score screen to the next game and decides when adverts appear. OnNextGame may
 * show an interstitial first, in single mode only, and then NextGame resets the board and reports
 * the player ready.
 */
#include "engine/core/completion.h"
#include "game/app_game_manager.h"
#include "platform/player/novice.h"
#include "services/ads/ad_manager.h"
#include "shell/items/items.h"

namespace {

bool IsUndisturbed() { return App::IsItemEnabled(DefineApp::kDoNotDisturb); }

bool IsInterstitialDue(int games) {
    // An interval of 0 turns interstitials off. With an interval of 3, two games are not enough
    // and the third is.
    return AdManager::InterstitialInterval != 0 && games >= AdManager::InterstitialInterval;
}

}  // namespace

Task<> AppGameManager::OnNextGame() {
    if (m_GameState != GameState::Score) co_return;
    // A second tap while the first is still waiting gets no hold and ends here.
    BusyHold busy = TryBusy();
    if (!busy) co_return;
    if (IsSingle) co_await CheckInterstitial();
    busy.Release();
    NextGame();
}

Task<> AppGameManager::NextGame() {
    // The state is read after the wait, so a game that has begun meanwhile is not reset.
    if (co_await CheckExitGame() || m_GameState == GameState::Game) co_return;
    ResetGame();
    m_GameState = GameState::Game;
    Write(AppInstruction::GAME_SINGLE_REPORTREADY, 0, UMO::g_iPosition);
    m_WaitOther->SetActive(true);
}

void AppGameManager::CheckBanner() {
    if (AdManager::IsBannerDisabled || IsUndisturbed()) {
        HideBanner();
    } else {
        ShowBanner();
    }
}

void AppGameManager::CheckInterstitialHighPrice() {
    // Asking is what starts the load, so that the advert is there when this game ends.
    if (!IsUndisturbed() && IsInterstitialDue(AdManager::InterstitialCount + 1)) AdManager::IsInterstitialReady();
}

Task<> AppGameManager::CheckInterstitial() {
    if (IsUndisturbed()) co_return;
    ++AdManager::InterstitialCount;
    if (!IsInterstitialDue(AdManager::InterstitialCount) || UMO::IsNovice() || !AdManager::IsInterstitialReady())
        co_return;

    // Reset only when an advert is really shown; if none was ready, the count stays and the next
    // game is due again.
    AdManager::InterstitialCount = 0;
    const Completion<> over;
    // The callback's argument is ignored, so the game goes on whatever it reports.
    AdManager::ShowInterstitial([over](bool) { over.Set(); });
    co_await over;
}
