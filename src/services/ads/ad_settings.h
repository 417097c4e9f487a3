#pragma once

#include <QStringList>

/// What the operator's broadcast says about adverts, and what the callers count. The pacing is the callers' business.
namespace AdManager {

// The broadcast's numbers are stored as they come, so these may hold values that have no name.
enum class AdType : qint32 { Auto, Admob, LevelPlay };
enum class AdLoadingStrategy : qint32 { NormalOnly, HighFirst, FillFirst, Both };
enum class BannerPosition : qint32 { None, Top, Bottom };

/// The value's name, or its number when it has none.
QString ToString(AdType type);
QString ToString(AdLoadingStrategy strategy);

inline constexpr int kDefaultRewardCD = 60;
inline constexpr int kDefaultRewardDaily = 3;

inline AdType PreferAdType = AdType::Auto;
/// Seconds between two rewarded adverts.
inline int RewardCD = kDefaultRewardCD;
/// Rewarded adverts a day; 0 or less is no limit.
inline int RewardDaily = kDefaultRewardDaily;
inline int RewardCount = 0;
/// Finished games between two interstitials; 0 is no interstitials.
inline int InterstitialInterval = 0;
inline int InterstitialCount = 0;
/// Hours after the first launch without interstitials.
inline int NoviceProtect = 0;
inline bool IsBannerDisabled = false;
inline AdLoadingStrategy RewardLoadingStrategy = AdLoadingStrategy::NormalOnly;
inline AdLoadingStrategy InterstitialLoadingStrategy = AdLoadingStrategy::NormalOnly;
inline QStringList RewardExtraID;
inline QStringList InterstitialExtraID;
/// The game is about to show the format: any advert soon is worth more than a well-paid one later.
inline bool IsRewardLoadToShow = false;
inline bool IsInterstitialLoadToShow = false;

/// Puts everything above back to its default.
void Reset();

/// Chosen once per process.
inline AdType CurrentAdType = AdType::Auto;
inline BannerPosition LastBannerPosition = BannerPosition::None;
/// In pixels; 0 while no banner is loaded.
inline float LastBannerWidth = 0;
inline float LastBannerHeight = 0;

}  // namespace AdManager
