#pragma once

namespace Global {

/// Brings `AdManager::RewardCount` up to date: the count of rewarded adverts starts again each day.
void CheckRewardCount();
/// The seconds until the next rewarded advert may be watched.
float GetRewardCooldown();

}  // namespace Global
