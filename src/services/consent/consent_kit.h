#pragma once

#include "services/kit/kit.h"

/// The advert service's consent forms. The desktop requests no adverts, so it has nothing to ask.
class ConsentKit {
public:
    virtual ~ConsentKit() = default;

    virtual void UpdateConsentInformation(const KitAnswer& onUpdated) { onUpdated(NotAvailable()); }
    /// Answers when the form was dismissed, or at once when none is required.
    virtual void ShowConsentFormIfRequired(const KitAnswer& onDismissed) { onDismissed(NotAvailable()); }
    virtual bool CanRequestAds() const { return false; }
    virtual bool IsPrivacyOptionsRequired() const { return false; }
    virtual void ShowPrivacyOptionsForm(const KitAnswer& onDismissed) { onDismissed(NotAvailable()); }
};

/// The privacy setters of the four mediated advert networks, one each. The desktop has no network to tell.
class MediationKit {
public:
    virtual ~MediationKit() = default;

    virtual void SetDoNotSell(bool /*doNotSell*/) {}
    virtual void SetMetaData(const QString& /*key*/, const QString& /*value*/) {}
    virtual void SetConsentValue(int /*value*/) {}
    virtual void SetConsentMetaData(const QString& /*key*/, bool /*value*/) {}
};
