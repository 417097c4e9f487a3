#pragma once

#include <QObject>

#include "engine/core/task.h"
#include "services/ads/ad_kits.h"
#include "services/ads/ad_manager.h"
#include "services/kit/inbox.h"

/// Seconds of game time between a failed load and the next try.
inline constexpr double kAdRetryDelay = 10;

/// What the facade asks of an advert network, and the banner's life, which is the same on both.
class AdBackEnd : public QObject {
public:
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsRewardReady() = 0;
    virtual void ShowInterstitial(const AdManager::Callback& onDone) = 0;
    virtual void ShowReward(const AdManager::Callback& onDone) = 0;

    /// Answers false at once while there is a banner, even a failed one that waits for its retry.
    void CreateBanner(const AdManager::Callback& onBannerLoaded);
    void DestroyBanner();
    Insets GetAdInsets();

protected:
    AdBackEnd();

    virtual std::unique_ptr<Banner> MakeBanner() = 0;
    /// For a network whose banner has to be told where to stand once its size is known.
    virtual void UpdateBannerPosition() {}

    /// Pixels per density-independent unit.
    static double Density();
    /// The top left corner, in pixels, of a banner of `size` that is centred and clear of bars and cutouts.
    static QPointF BannerCorner(AdManager::BannerPosition position, QSizeF size);

    std::unique_ptr<Banner> m_Banner;
    CancelSource m_ctsBanner;

private:
    void OnBannerAnswer(const KitOutcome& error, const AdManager::Callback& onBannerLoaded);
    Task<> RetryBanner(AdManager::Callback onBannerLoaded);

    Inbox m_BannerInbox;
};
