/*
 * Compares the time since the first launch with a protection period given in hours.
 */
#include "platform/player/novice.h"

#include "foundation/util/time.h"
#include "platform/settings.h"
#include "services/ads/ad_settings.h"

bool UMO::IsNovice() {
    constexpr qint64 kSecondsPerHour = 3600;
    const qint64 firstLaunch = GetInt64("FirstLaunch");
    const qint64 seconds = (YUtil::CurrentTimeMillis() - firstLaunch) / 1000;
    // With NoviceProtect at 24 the protection ends at 86400 seconds exactly. A 0 in either value
    // means no protection.
    return AdManager::NoviceProtect != 0 && firstLaunch != 0 && seconds < AdManager::NoviceProtect * kSecondsPerHour;
}
