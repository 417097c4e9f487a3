#pragma once

#include <QSet>

#include "services/ads/ad_kits.h"
#include "services/consent/consent_kit.h"
#include "support/phone/courier.h"

/// Both advert networks. Left alone, everything loads and every advert is watched to its end.
class ScriptedAds : public AdmobKit, public LevelPlayKit {
public:
    static constexpr QSizeF kBannerUnits{320, 50};

    // The script.
    Courier courier;
    bool initSucceeds = true;
    QSet<QString> failingUnits;
    /// What a show reports. An interstitial leaves the reward out.
    QList<ShowNotice> showNotices{ShowNotice::Rewarded, ShowNotice::Closed};
    QSizeF bannerPixels{640, 100};

    // What the client did.
    QString appKey;
    QList<AdRequest> loads;
    QList<AdFormat> shows;
    QStringList shownUnits;
    int advertsMade = 0;
    QPoint bannerPosition;
    BannerConfig bannerConfig;

    /// The units that were asked for since the last call.
    QStringList TakeLoads();
    bool HasBanner() const { return !m_Banner.expired(); }

    void Initialize(const std::function<void(bool)>& onComplete) override;
    void Initialize(const QString& key, const KitAnswer& onDone) override;
    std::unique_ptr<Advert> MakeAdvert(AdFormat format, const AdRequest& request) override;
    std::unique_ptr<Advert> MakeAdvert(AdFormat format, const QString& unitID) override;
    std::unique_ptr<Banner> MakeBanner(const AdRequest& request) override;
    std::unique_ptr<Banner> MakeBanner(const QString& unitID, const BannerConfig& config) override;
    QSizeF AdaptiveBannerSize() const override { return kBannerUnits; }

private:
    class ScriptedAdvert;
    class ScriptedBanner;

    void Load(const AdRequest& request, const KitAnswer& onLoaded);

    std::weak_ptr<AdRequest> m_Banner;
};

/// The consent forms and the mediated networks. Left alone, the user has consented.
class ScriptedConsent : public ConsentKit, public MediationKit {
public:
    Courier updateCourier;
    Courier formCourier;
    KitOutcome updateError;
    KitOutcome formError;
    bool canRequestAds = true;
    bool isPrivacyOptionsRequired = false;

    int consentForms = 0;
    int privacyForms = 0;
    QStringList toldNetworks;

    void UpdateConsentInformation(const KitAnswer& onUpdated) override;
    void ShowConsentFormIfRequired(const KitAnswer& onDismissed) override;
    void ShowPrivacyOptionsForm(const KitAnswer& onDismissed) override;
    bool CanRequestAds() const override { return canRequestAds; }
    bool IsPrivacyOptionsRequired() const override { return isPrivacyOptionsRequired; }

    void SetDoNotSell(bool doNotSell) override { SetConsentMetaData("doNotSell", doNotSell); }
    void SetMetaData(const QString& key, const QString& value) override { toldNetworks += key + '=' + value; }
    void SetConsentValue(int value) override { SetMetaData("consent", QString::number(value)); }
    void SetConsentMetaData(const QString& key, bool value) override { SetMetaData(key, value ? "true" : "false"); }
};
