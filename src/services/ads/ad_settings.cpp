/*
 * Turns advert enums into text for display and restores the broadcast settings and counters to
 * their defaults.
 */
#include "services/ads/ad_settings.h"

namespace {

// Value 2 of an AdType gives "LevelPlay", while 7 lies beyond the list and gives "7".
QString NameOf(qint32 value, const QStringList& names) { return names.value(value, QString::number(value)); }

}  // namespace

QString AdManager::ToString(AdType type) { return NameOf(qToUnderlying(type), {"Auto", "Admob", "LevelPlay"}); }

QString AdManager::ToString(AdLoadingStrategy strategy) {
    return NameOf(qToUnderlying(strategy), {"NormalOnly", "HighFirst", "FillFirst", "Both"});
}

// The chosen network and the last banner's position and size are left alone.
void AdManager::Reset() {
    PreferAdType = AdType::Auto;
    RewardCD = kDefaultRewardCD;
    RewardDaily = kDefaultRewardDaily;
    RewardCount = 0;
    InterstitialInterval = 0;
    InterstitialCount = 0;
    NoviceProtect = 0;
    IsBannerDisabled = false;
    RewardLoadingStrategy = AdLoadingStrategy::NormalOnly;
    InterstitialLoadingStrategy = AdLoadingStrategy::NormalOnly;
    RewardExtraID.clear();
    InterstitialExtraID.clear();
    IsRewardLoadToShow = false;
    IsInterstitialLoadToShow = false;
}
