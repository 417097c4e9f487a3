#pragma once

#include "services/ads/ad_back_end.h"
#include "services/ads/admob_waterfall.h"

/// The AdMob back-end: a banner that it places itself, and a waterfall for each full-screen format.
class AdmobManager : public AdBackEnd {
public:
    static AdmobManager& Instance();

    /// Asks for consent, starts the kit and preloads both formats.
    Task<> InitAd(QString bannerID, QStringList interstitialID, QStringList rewardID, AdManager::Callback onDone);

    bool IsInterstitialReady() override { return m_Interstitial.IsReady(); }
    bool IsRewardReady() override { return m_Reward.IsReady(); }
    void ShowInterstitial(const AdManager::Callback& onDone) override { m_Interstitial.Show(onDone); }
    void ShowReward(const AdManager::Callback& onDone) override { m_Reward.Show(onDone); }
    /// Stops every pending retry.
    void OnApplicationQuit();

    /// For the diagnostics: the unit that each of the two channels holds, as "[0, -1]".
    QString GetInterstitialLoadedIndex() const { return m_Interstitial.LoadedIndex(); }
    QString GetRewardLoadedIndex() const { return m_Reward.LoadedIndex(); }

private:
    AdmobManager() = default;

    void LoadInterstitial() { m_Interstitial.Load(); }
    void LoadReward() { m_Reward.Load(); }
    std::unique_ptr<Banner> MakeBanner() override;
    void UpdateBannerPosition() override;
    void SetBannerPosition(QPointF pixels);

    QString m_strBannerID;
    AdmobWaterfall m_Interstitial{AdFormat::Interstitial, AdManager::InterstitialLoadingStrategy,
                                  AdManager::IsInterstitialLoadToShow};
    AdmobWaterfall m_Reward{AdFormat::Reward, AdManager::RewardLoadingStrategy, AdManager::IsRewardLoadToShow};
    Inbox m_Inbox;
};
