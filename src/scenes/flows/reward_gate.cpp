/*
 * Leads a reward offer through its checks, question and advert while holding the scene's busy
 * flag. The local hold is what ties the steps together: leaving early destroys it and so frees the
 * scene, while an earned reward moves it out to the caller.
 */
#include "scenes/flows/reward_gate.h"

#include <QScopeGuard>

#include "engine/core/completion.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/store/profile.h"
#include "foundation/util/time.h"
#include "platform/messages.h"
#include "platform/player/rewards.h"
#include "platform/settings.h"
#include "platform/state/managers.h"
#include "scenes/base/base_scene.h"
#include "services/ads/ad_manager.h"

namespace {

constexpr double kToastSeconds = 1.5;

QString Common(const QString& key) { return Global::MakeLangKey("UMOCommon", key); }

/// When no advert can be offered now, the player is told why.
Task<bool> CanOfferAdvert(Node* top) {
    Global::CheckRewardCount();
    // A RewardDaily of zero or less sets no limit. With a limit of 5, a count of 4 passes and a
    // count of 5 is refused.
    if (AdManager::RewardDaily > 0 && AdManager::RewardCount >= AdManager::RewardDaily) {
        co_await Global::ShowMessage(top, Common("RewardDaily"));
        co_return false;
    }
    if (const float cooldown = Global::GetRewardCooldown(); cooldown > 0) {
        Global::ShowToast(top, Common("RewardCD"), {static_cast<int>(cooldown)}, kToastSeconds);
        co_return false;
    }
    if (!AdManager::IsRewardReady()) {
        Global::ShowToast(top, Common("RewardNoAd"), kToastSeconds);
        co_return false;
    }
    co_return true;
}

void CountEarnedReward() {
    // The day may have changed while the advert ran.
    Global::CheckRewardCount();
    YProfile::SetInt("RewardCount", ++AdManager::RewardCount);
    UMO::SetInt64("LastReward", YUtil::CurrentTimeMillis());
}

// Turns the advert's callback into something to await: the lambda's copy of the completion sets
// the result that the returned task delivers.
Task<bool> ShowAdvert() {
    const Completion<bool> earned;
    AdManager::ShowReward([earned](bool isEarned) { earned.Set(isEarned); });
    return earned.AsTask();
}

}  // namespace

Task<BusyHold> WatchRewardedAdvert(RewardOffer offer) {
    UMO::g_Sound->PlayOK();
    BaseScene* scene = BaseScene::Current();
    BusyHold busy = scene->TryBusy();
    if (!busy || !co_await CanOfferAdvert(scene->TopTransform())) co_return {};

    if (offer.onEngaged) offer.onEngaged(true);
    // Runs on every way out from here, so each onEngaged(true) is matched by one false, whether
    // the player declines, earns nothing or earns the reward.
    const auto disengage = qScopeGuard([&offer] {
        if (offer.onEngaged) offer.onEngaged(false);
    });
    if (!co_await Global::ShowConfirm(scene->TopTransform(), offer.question, offer.args)) co_return {};

    // Held back until the question is answered, as the overlay keeps taps from what lies beneath
    // it.
    busy.ShowProgress();
    if (!co_await ShowAdvert()) co_return {};
    CountEarnedReward();
    co_return std::move(busy);
}
