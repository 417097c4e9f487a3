#include "services/consent/google_ump_manager.h"

#include "engine/core/completion.h"
#include "engine/core/format.h"
#include "engine/core/wait.h"
#include "engine/device/preferences.h"
#include "foundation/util/log.h"
#include "services/consent/consent_kit.h"
#include "services/kit/inbox.h"

namespace {

constexpr double kUpdateTimeout = 5;
constexpr auto kOptOutKey = "CCPA_OptOut";
constexpr QStringView kConsentError = u"RequestConsent error: [{0}] {1}";
constexpr QStringView kPrivacyError = u"ShowPrivacySettings error: [{0}] {1}";

/// Only the privacy form's errors come here, and they matter for as long as the program runs.
const Inbox s_PrivacyInbox;

/// Logs the error, if there is one, in `text` with its code and message.
bool Succeeded(QStringView text, const KitOutcome& error) {
    if (error) YUtil::LogError(Format(text, {error->code, error->message}));
    return !error;
}

Task<> WatchDog(Completion<bool> updated) {
    co_await Delay(kUpdateTimeout);
    YUtil::LogError("RequestConsent timeout");
    updated.Set(false);
}

/// False after an error or a time-out. A late answer finds the inbox gone.
Task<bool> UpdateConsent() {
    const Inbox inbox;
    const Completion<bool> updated;
    Kit<ConsentKit>().UpdateConsentInformation(
        inbox.Once([updated](const KitOutcome& error) { updated.Set(Succeeded(kConsentError, error)); }));
    CancelSource watchDog;
    watchDog.Add(WatchDog(updated));
    co_return co_await updated;
}

}  // namespace

Task<> GoogleUMPManager::RequestConsent() {
    if (!co_await UpdateConsent()) co_return;

    const Inbox inbox;
    const Completion<KitOutcome> dismissed;
    Kit<ConsentKit>().ShowConsentFormIfRequired(
        inbox.Once([dismissed](const KitOutcome& error) { dismissed.Set(error); }));
    Succeeded(kConsentError, co_await dismissed);
}

bool GoogleUMPManager::CanRequestAds() { return Kit<ConsentKit>().CanRequestAds(); }

bool GoogleUMPManager::ShouldShowPrivacyButton() { return Kit<ConsentKit>().IsPrivacyOptionsRequired(); }

void GoogleUMPManager::ShowPrivacySettings() {
    Kit<ConsentKit>().ShowPrivacyOptionsForm(
        s_PrivacyInbox.Once([](const KitOutcome& error) { Succeeded(kPrivacyError, error); }));
}

bool GoogleUMPManager::IsCCPAOptOut() { return Preferences::GetInt(kOptOutKey, 0) == 1; }

void GoogleUMPManager::SetCCPAOptOut(bool isOptOut) {
    Preferences::SetInt(kOptOutKey, isOptOut ? 1 : 0);
    // The IAB's US privacy string: version 1, notice given, opted out or not, not covered by the LSPA.
    Preferences::SetString("IABUSPrivacy_String", isOptOut ? "1YYN" : "1YNN");

    MediationKit& networks = Kit<MediationKit>();
    networks.SetDoNotSell(isOptOut);
    networks.SetMetaData("do_not_sell", isOptOut ? "true" : "false");
    networks.SetConsentValue(isOptOut ? 0 : 1);
    networks.SetConsentMetaData("privacy.consent", !isOptOut);
}
