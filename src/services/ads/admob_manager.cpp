/*
 * Starts AdMob once consent has been asked for, then preloads both full-screen formats through
 * their waterfalls. It also builds the banner and moves it by converting pixel corners to the
 * kit's units.
 */
#include "services/ads/admob_manager.h"

#include <QPointer>

#include "services/consent/google_ump_manager.h"

AdmobManager& AdmobManager::Instance() {
    // The pointer turns null if the object is destroyed, and the next call makes a new one.
    static QPointer<AdmobManager> instance;
    if (!instance) instance = new AdmobManager;
    return *instance;
}

Task<> AdmobManager::InitAd(QString bannerID, QStringList interstitialID, QStringList rewardID,
                            AdManager::Callback onDone) {
    m_strBannerID = bannerID;
    m_Interstitial.SetUnits(interstitialID);
    m_Reward.SetUnits(rewardID);
    co_await GoogleUMPManager::RequestConsent();

    Kit<AdmobKit>().Initialize(m_Inbox.Once([this, onDone](bool hasStatus) {
        // Without a status nothing is preloaded, and the caller gets false.
        if (hasStatus) {
            LoadInterstitial();
            LoadReward();
        }
        Tell(onDone, hasStatus);
    }));
}

void AdmobManager::OnApplicationQuit() {
    m_ctsBanner.Cancel();
    m_Interstitial.CancelRetries();
    m_Reward.CancelRetries();
}

std::unique_ptr<Banner> AdmobManager::MakeBanner() {
    return Kit<AdmobKit>().MakeBanner(MakeAdmobRequest(m_strBannerID));
}

void AdmobManager::UpdateBannerPosition() {
    using namespace AdManager;
    if (LastBannerPosition == BannerPosition::None) return;
    SetBannerPosition(BannerCorner(LastBannerPosition, {LastBannerWidth, LastBannerHeight}));
}

void AdmobManager::SetBannerPosition(QPointF pixels) {
    // At density 2.5, 101 pixels become 40.4 units, which the cast cuts to 40.
    const QPointF units = pixels / Density();
    if (m_Banner) m_Banner->MoveTo({static_cast<int>(units.x()), static_cast<int>(units.y())});
}
