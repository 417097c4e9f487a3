/*
 * Routes each advert call to the network that the first successful init call picked, and answers
 * on its own when the device is not a phone. CurrentAdType is the switch: Choose sets it once,
 * BackEnd reads it. Banner calls leave their position in shared settings, which the back-ends
 * read, and both shows go through InSilence, which keeps the music paused until the last answer.
 */
#include "services/ads/ad_manager.h"

#include "engine/device/device.h"
#include "foundation/sound/sound_manager.h"
#include "services/ads/admob_manager.h"
#include "services/ads/level_play_manager.h"

namespace AdManager {

namespace {

/// A show that is refused while another is on screen must not bring the music back.
int s_iShowsUnderWay = 0;

bool IsPhone() { return Device::Current().IsPhone(); }

// Before a network is chosen the type is Auto, which lands on LevelPlay.
AdBackEnd& BackEnd() {
    if (CurrentAdType == AdType::Admob) return AdmobManager::Instance();
    return LevelPlayManager::Instance();
}

/// True when `network` is the one to start. Otherwise `onDone` has been answered.
bool Choose(AdType network, const Callback& onDone) {
    // Off a phone the init callback gets false and the type stays Auto.
    if (!IsPhone() || CurrentAdType != AdType::Auto) {
        Tell(onDone, IsPhone());
        return false;
    }
    CurrentAdType = network;
    return true;
}

/// Pauses the music, and returns `onDone` with the music's resumption in front.
Callback InSilence(const Callback& onDone) {
    // Counted before the back-end is asked, since a refusal answers at once. With one show
    // running, a second takes the count from 1 to 2 and its refusal back to 1, so the music stays
    // off.
    ++s_iShowsUnderWay;
    if (SoundManager::HasInstance()) SoundManager::Instance()->PauseBGM();
    return [onDone](bool answer) {
        if (--s_iShowsUnderWay == 0 && SoundManager::HasInstance()) SoundManager::Instance()->ResumeBGM();
        Tell(onDone, answer);
    };
}

}  // namespace

void InitAdmob(const QString& bannerID, const QStringList& interstitialID, const QStringList& rewardID,
               const Callback& onDone) {
    if (Choose(AdType::Admob, onDone)) AdmobManager::Instance().InitAd(bannerID, interstitialID, rewardID, onDone);
}

void InitLevelPlay(const QString& appKey, const QString& bannerID, const QString& interstitialID,
                   const QString& rewardID, const Callback& onDone) {
    if (!Choose(AdType::LevelPlay, onDone)) return;
    LevelPlayManager::Instance().InitAd(appKey, bannerID, interstitialID, rewardID, onDone);
}

AdType GetAdType() { return CurrentAdType; }

Insets GetAdInsets() { return IsPhone() ? BackEnd().GetAdInsets() : Insets::zeroInsets; }

void CreateBanner(BannerPosition position, const Callback& onBannerLoaded) {
    if (!IsPhone()) return;
    // Stored first, because making the banner reads it.
    LastBannerPosition = position;
    BackEnd().CreateBanner(onBannerLoaded);
}

void DestroyBanner() {
    if (!IsPhone()) return;
    LastBannerPosition = BannerPosition::None;
    LastBannerWidth = 0;
    LastBannerHeight = 0;
    BackEnd().DestroyBanner();
}

bool IsInterstitialReady() {
    // Set before the query, so a load that the query starts already takes the normal unit.
    if (CurrentAdType == AdType::Admob) IsInterstitialLoadToShow = true;
    return !IsPhone() || BackEnd().IsInterstitialReady();
}

bool IsRewardReady() {
    if (CurrentAdType == AdType::Admob) IsRewardLoadToShow = true;
    return !IsPhone() || BackEnd().IsRewardReady();
}

void ShowInterstitial(const Callback& onDone) {
    if (!IsPhone()) return Tell(onDone, true);
    BackEnd().ShowInterstitial(InSilence(onDone));
}

void ShowReward(const Callback& onDone) {
    if (!IsPhone()) return Tell(onDone, true);
    BackEnd().ShowReward(InSilence(onDone));
}

void OnApplicationQuit() {
    if (CurrentAdType == AdType::Admob) AdmobManager::Instance().OnApplicationQuit();
}

}  // namespace AdManager
