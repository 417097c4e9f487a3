#pragma once

#include <functional>

#include "foundation/config/insets.h"
#include "services/ads/ad_settings.h"

/// The one door to advertising. Off a phone there is no network: every advert counts as available and watched, and
/// there is no banner. Callbacks may be empty, and are called on the main thread.
namespace AdManager {

using Callback = std::function<void(bool)>;

/// The first of these calls chooses the network for the process; later ones answer true at once. Entry 0 of a list is
/// the normal unit, the others are the better-paid "high" units.
void InitAdmob(const QString& bannerID, const QStringList& interstitialID, const QStringList& rewardID,
               const Callback& onDone);
void InitLevelPlay(const QString& appKey, const QString& bannerID, const QString& interstitialID,
                   const QString& rewardID, const Callback& onDone);
AdType GetAdType();

/// The room that the banner takes, in pixels.
Insets GetAdInsets();
/// A banner that fails to load is tried again, so `onBannerLoaded` may be called many times until DestroyBanner.
void CreateBanner(BannerPosition position, const Callback& onBannerLoaded);
void DestroyBanner();

/// A false answer has started a load.
bool IsInterstitialReady();
bool IsRewardReady();
/// The music pauses meanwhile. `onDone` is called once: true when the advert was shown and closed.
void ShowInterstitial(const Callback& onDone);
/// Like ShowInterstitial, but true only when the reward was earned.
void ShowReward(const Callback& onDone);

void OnApplicationQuit();

}  // namespace AdManager
