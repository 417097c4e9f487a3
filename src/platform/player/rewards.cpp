/*
 * Keeps the daily count of rewarded adverts and works out the wait before the next one.
 */
#include "platform/player/rewards.h"

#include <algorithm>

#include "foundation/store/profile.h"
#include "foundation/store/transaction.h"
#include "foundation/util/time.h"
#include "platform/settings.h"
#include "services/ads/ad_settings.h"

void Global::CheckRewardCount() {
    // The day's number in the year, padded to three digits: 5 February is "036".
    const QString today = QString::number(YUtil::CurrentTime().date().dayOfYear()).rightJustified(3, '0');
    if (YProfile::GetString("RewardDate", "") == today) {
        AdManager::RewardCount = YProfile::GetInt("RewardCount", 0);
        return;
    }
    AdManager::RewardCount = 0;
    const SQLTransaction together;
    // Written together, so that today's date is not stored beside yesterday's count.
    YProfile::SetInt("RewardCount", 0);
    YProfile::SetString("RewardDate", today);
}

float Global::GetRewardCooldown() {
    const qint64 last = UMO::GetInt64("LastReward");
    // 0 means that no reward time is stored, so there is nothing to wait for.
    if (last == 0) return 0;
    const double passed = (static_cast<double>(YUtil::CurrentTimeMillis()) - static_cast<double>(last)) / 1000;
    // With RewardCD at 60 and 45.5 seconds passed, 14.5 remain; once the time is over the result
    // stays at 0.
    return static_cast<float>(std::max(0.0, AdManager::RewardCD - passed));
}
