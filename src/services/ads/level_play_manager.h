#pragma once

#include "services/ads/ad_back_end.h"
#include "services/ads/ad_channel.h"

/// The LevelPlay back-end: one unit per format, and a failed load is repeated without a pause.
class LevelPlayManager : public AdBackEnd {
public:
    static LevelPlayManager& Instance();

    /// Asks for consent, starts the kit and preloads both formats.
    Task<> InitAd(QString appKey, QString bannerID, QString interstitialID, QString rewardID,
                  AdManager::Callback onDone);

    bool IsInterstitialReady() override { return m_Interstitial.IsReady(); }
    bool IsRewardReady() override { return m_Reward.IsReady(); }
    void ShowInterstitial(const AdManager::Callback& onDone) override { m_Interstitial.Show(onDone); }
    void ShowReward(const AdManager::Callback& onDone) override { m_Reward.Show(onDone); }

private:
    /// An interstitial advert serves for one show; the rewarded one is made once and loaded again and again.
    class Channel : public AdChannel {
    public:
        using AdChannel::AdChannel;
        void SetUnit(const QString& unitID) { m_strUnitID = unitID; }

    private:
        void PrepareLoad() override;
        void OnLoadFailed(const KitError& error) override;
        bool EndsWithReward() const override { return true; }
        void OnShowEnded() override;

        QString m_strUnitID;
    };

    LevelPlayManager() = default;

    void OnInitSuccess(const AdManager::Callback& onDone);
    static void OnInitFailed(const KitError& error, const AdManager::Callback& onDone);
    void LoadInterstitial() { m_Interstitial.Load(); }
    void LoadReward() { m_Reward.Load(); }
    std::unique_ptr<Banner> MakeBanner() override;

    QString m_strBannerID;
    Channel m_Interstitial{AdFormat::Interstitial};
    Channel m_Reward{AdFormat::Reward};
    Inbox m_Inbox;
};
