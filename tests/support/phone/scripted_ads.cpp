/*
 * Plays the advert and consent kits from a script: public fields set the outcomes, and others
 * record what the client asked for. Adverts and banners pass their loads to the shared
 * ScriptedAds, which logs the request, settles the outcome and hands the answer to a Courier. The
 * courier decides whether it arrives at once, from another thread, twice or later.
 */
#include "support/phone/scripted_ads.h"

class ScriptedAds::ScriptedAdvert : public Advert {
public:
    ScriptedAdvert(ScriptedAds& ads, AdFormat format, const AdRequest& request)
        : m_Ads(ads), m_Format(format), m_Request(request) {}

    void Load(const KitAnswer& onLoaded) override {
        m_Ads.Load(m_Request, [isReady = m_isReady, onLoaded](const KitOutcome& error) {
            *isReady = !error;
            onLoaded(error);
        });
    }

    bool IsReady() const override { return *m_isReady; }

    void Show(const std::function<void(ShowNotice)>& onNotice) override {
        *m_isReady = false;
        m_Ads.shows += m_Format;
        m_Ads.shownUnits += m_Request.unitID;
        for (const ShowNotice notice : m_Ads.showNotices) {
            if (notice == ShowNotice::Rewarded && m_Format == AdFormat::Interstitial) continue;
            // Each notice is a delivery of its own, so with Manner::Twice the default script gives
            // Rewarded, Rewarded, Closed, Closed.
            m_Ads.courier.Deliver([onNotice, notice] { onNotice(notice); });
        }
    }

private:
    // A plain reference, so the kit must outlive its adverts.
    ScriptedAds& m_Ads;
    AdFormat m_Format;
    AdRequest m_Request;
    /// Shared with a held answer, which may outlive the advert.
    std::shared_ptr<bool> m_isReady = std::make_shared<bool>();
};

class ScriptedAds::ScriptedBanner : public Banner {
public:
    ScriptedBanner(ScriptedAds& ads, const AdRequest& request)
        : m_Ads(ads), m_Request(std::make_shared<AdRequest>(request)) {
        // The kit holds this weakly and the banner owns it, so HasBanner turns false when the
        // banner is destroyed. A newer banner takes over the watch.
        ads.m_Banner = m_Request;
    }

    void Load(const KitAnswer& onLoaded) override { m_Ads.Load(*m_Request, onLoaded); }
    QSizeF PixelSize() const override { return m_Ads.bannerPixels; }
    void MoveTo(QPoint position) override { m_Ads.bannerPosition = position; }

private:
    ScriptedAds& m_Ads;
    std::shared_ptr<AdRequest> m_Request;
};

QStringList ScriptedAds::TakeLoads() {
    QStringList units;
    for (const AdRequest& request : std::exchange(loads, {})) units += request.unitID;
    return units;
}

void ScriptedAds::Load(const AdRequest& request, const KitAnswer& onLoaded) {
    loads += request;
    // Settled at the time of the request; changing failingUnits later doesn't alter an answer that
    // is still held. An empty outcome means success.
    const KitOutcome outcome = failingUnits.contains(request.unitID) ? KitOutcome({3, "No fill"}) : std::nullopt;
    courier.Deliver([onLoaded, outcome] { onLoaded(outcome); });
}

void ScriptedAds::Initialize(const std::function<void(bool)>& onComplete) {
    courier.Deliver([onComplete, hasStatus = initSucceeds] { onComplete(hasStatus); });
}

void ScriptedAds::Initialize(const QString& key, const KitAnswer& onDone) {
    appKey = key;
    // Goes through the other overload, so initSucceeds and the courier govern both networks; only
    // the form of the answer differs.
    Initialize([onDone](bool succeeded) { onDone(succeeded ? std::nullopt : KitOutcome({1, "Bad key"})); });
}

std::unique_ptr<Advert> ScriptedAds::MakeAdvert(AdFormat format, const AdRequest& request) {
    ++advertsMade;
    return std::make_unique<ScriptedAdvert>(*this, format, request);
}

std::unique_ptr<Advert> ScriptedAds::MakeAdvert(AdFormat format, const QString& unitID) {
    // Delegates, so advertsMade counts an advert once whichever overload is used.
    return MakeAdvert(format, AdRequest{unitID});
}

std::unique_ptr<Banner> ScriptedAds::MakeBanner(const AdRequest& request) {
    return std::make_unique<ScriptedBanner>(*this, request);
}

std::unique_ptr<Banner> ScriptedAds::MakeBanner(const QString& unitID, const BannerConfig& config) {
    bannerConfig = config;
    return MakeBanner(AdRequest{unitID});
}

void ScriptedConsent::UpdateConsentInformation(const KitAnswer& onUpdated) {
    // The error is copied into the answer now, so a held answer keeps the value from the time of
    // the call.
    updateCourier.Deliver(std::bind_front(onUpdated, updateError));
}

void ScriptedConsent::ShowConsentFormIfRequired(const KitAnswer& onDismissed) {
    // Counts requests, including those whose answer is held or reports an error.
    ++consentForms;
    formCourier.Deliver(std::bind_front(onDismissed, formError));
}

void ScriptedConsent::ShowPrivacyOptionsForm(const KitAnswer& onDismissed) {
    ++privacyForms;
    formCourier.Deliver(std::bind_front(onDismissed, formError));
}
