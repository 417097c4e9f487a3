/*
 * Runs LevelPlay with one channel per format, preloading both after a successful start. Banners
 * are placed when they are made, by preset or by pixel corner, so the position must be set
 * beforehand.
 */
#include "services/ads/level_play_manager.h"

#include <QPointer>

#include "foundation/config/lib_config.h"
#include "foundation/util/log.h"
#include "services/consent/google_ump_manager.h"

LevelPlayManager& LevelPlayManager::Instance() {
    static QPointer<LevelPlayManager> instance;
    if (!instance) instance = new LevelPlayManager;
    return *instance;
}

Task<> LevelPlayManager::InitAd(QString appKey, QString bannerID, QString interstitialID, QString rewardID,
                                AdManager::Callback onDone) {
    m_strBannerID = bannerID;
    m_Interstitial.SetUnit(interstitialID);
    m_Reward.SetUnit(rewardID);
    co_await GoogleUMPManager::RequestConsent();

    Kit<LevelPlayKit>().Initialize(appKey, m_Inbox.Once([this, onDone](const KitOutcome& error) {
        error ? OnInitFailed(*error, onDone) : OnInitSuccess(onDone);
    }));
}

void LevelPlayManager::OnInitSuccess(const AdManager::Callback& onDone) {
    LoadInterstitial();
    LoadReward();
    Tell(onDone, true);
}

void LevelPlayManager::OnInitFailed(const KitError& error, const AdManager::Callback& onDone) {
    YUtil::LogError("LevelPlay init failed: " + error.message);
    Tell(onDone, false);
}

std::unique_ptr<Banner> LevelPlayManager::MakeBanner() {
    using enum LevelPlayKit::Preset;
    LevelPlayKit& kit = Kit<LevelPlayKit>();
    const bool isTop = AdManager::LastBannerPosition == AdManager::BannerPosition::Top;
    LevelPlayKit::BannerConfig config{.size = kit.AdaptiveBannerSize(), .position = isTop ? TopCenter : BottomCenter};
    // With the bars visible a preset gives way to a computed corner. The size is in units, hence
    // the factor: 320 by 50 at density 2 is 640 by 100 pixels. At the top, y is then replaced by
    // the cutout's inset.
    if (YLibConfig::g_isSystemBarsVisible) {
        QPointF corner = BannerCorner(AdManager::LastBannerPosition, config.size * Density());
        if (isTop) corner.setY(YLibConfig::g_DisplayCutoutInsets.top);
        config.position = corner;
    }
    return kit.MakeBanner(m_strBannerID, config);
}

void LevelPlayManager::Channel::PrepareLoad() {
    // The unit ID is read only here, so an advert that already exists keeps its old one.
    if (!m_Advert) m_Advert = Kit<LevelPlayKit>().MakeAdvert(m_Format, m_strUnitID);
}

void LevelPlayManager::Channel::OnLoadFailed(const KitError& error) {
    if (m_Format == AdFormat::Reward) YUtil::LogError("Failed to load reward: " + error.message);
    // The loading mark is already cleared, so this load is accepted, unless consent is lacking;
    // then the chain stops until something asks again.
    Load();
}

void LevelPlayManager::Channel::OnShowEnded() {
    // Dropping the interstitial makes the load that follows create a new one.
    if (m_Format == AdFormat::Interstitial) m_Advert.reset();
}
