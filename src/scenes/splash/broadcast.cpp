/*
 * Spreads one broadcast from the service over the global state: popups, texts, wallpaper, settings
 * and advert options. StoreBroadcast clears the old broadcast data first and then hands the same
 * JSON to one helper per group. The helpers test for a key or a type before they overwrite a
 * single value, so a member that is absent leaves that value alone.
 */
#include "scenes/splash/broadcast.h"

#include "foundation/config/lib_config.h"
#include "foundation/store/download_sprite.h"
#include "foundation/util/numbers.h"
#include "platform/settings.h"
#include "platform/state/addresses.h"
#include "platform/state/broadcast_data.h"
#include "services/ads/ad_settings.h"

namespace {

using namespace Extensions;

/// Empty unless the member is a list.
const Json& ListOf(const Json& broadcast, const char* key) {
    // Static, because the function returns a reference and a local array would be gone by then.
    // Any other result points into the broadcast and must not outlive it.
    static const Json kEmpty = Json::array();
    const Json& list = Member(broadcast, key);
    return list.is_array() ? list : kEmpty;
}

std::optional<QString> TextOf(const Json& object, const char* key) {
    const QString text = SafeString(object, key);
    // Tests for null and not for empty: a text that is present but empty still counts as a value
    // and replaces the old one.
    return text.isNull() ? std::nullopt : std::optional(text);
}

// A key that is present with 0 overwrites the store; only a missing key leaves it alone. The cast
// lets one helper fill stores of different number types.
template <class Number>
void StoreNumber(const Json& broadcast, const char* key, Number& store) {
    if (broadcast.contains(key)) store = static_cast<Number>(SafeInt(broadcast, key));
}

void StorePopups(const Json& broadcast) {
    // Replaced as a whole: a field missing from the object does not keep its earlier value.
    if (const Json& update = Member(broadcast, "update"); update.is_object()) {
        Global::g_Update = UpdateData{.isForce = SafeBool(update, "force"),
                                      .strText = SafeString(update, "message"),
                                      .strLink = SafeString(update, "link")};
    }
    if (const Json& kol = Member(broadcast, "kol"); kol.is_object()) {
        Global::g_KOL = KOLData{.isPopup = SafeBool(kol, "popup"),
                                .iCloseDelay = SafeInt(kol, "closedelay"),
                                .strContent = SafeString(kol, "content"),
                                .strText = SafeString(kol, "text"),
                                .strButton = SafeString(kol, "button")};
    }
    UMO::AppendNotices(Member(broadcast, "notice"));
}

void StoreTexts(const Json& broadcast) {
    // The loops here only append, which is why StoreBroadcast clears first. Otherwise a second
    // broadcast would add its rows to those of the first.
    for (const Json& row : ListOf(broadcast, "marquee")) {
        // The key is tested because SafeInt cannot tell a missing color from the value 0. Without
        // a color the text is white.
        UMO::g_lstMarquee.append({.color = row.contains("color") ? YUtil::RGB(SafeInt(row, "color")) : Qt::white,
                                  .strText = SafeString(row, "text"),
                                  .strURL = SafeString(row, "url")});
    }
    for (const Json& text : ListOf(broadcast, "saytext")) UMO::g_lstSayText.append(SafeString(text));
    for (const Json& notification : ListOf(broadcast, "notification")) {
        UMO::g_lstNotification.append(
            {.iTime = SafeInt(notification, "time"), .strText = SafeString(notification, "text")});
    }
}

void StoreSettings(const Json& broadcast) {
    for (const Json& setting : ListOf(broadcast, "updateoffline")) {
        // These go into the device's settings and not into the globals. A row without a key is
        // skipped, as there is nothing to store it under.
        if (const auto key = TextOf(setting, "key")) UMO::SetInt(*key, SafeInt(setting, "data"));
    }
    if (const auto country = TextOf(broadcast, "country")) Global::g_strCountry = country->toUpper();
    if (const auto link = TextOf(broadcast, "moregames")) UMO::g_strURLMoreGames = *link;
    StoreNumber(broadcast, "googlesignin", UMO::g_iGoogleSignInOption);
}

void StoreAdSettings(const Json& broadcast) {
    using namespace AdManager;
    // The key alone decides; its value is not read.
    if (broadcast.contains("disablebanner")) IsBannerDisabled = true;
    StoreNumber(broadcast, "adstype", PreferAdType);
    StoreNumber(broadcast, "rewardcd", RewardCD);
    StoreNumber(broadcast, "rewarddaily", RewardDaily);
    StoreNumber(broadcast, "interstitialinterval", InterstitialInterval);
    StoreNumber(broadcast, "noviceprotect", NoviceProtect);
    StoreNumber(broadcast, "rewardloadingstrategy", RewardLoadingStrategy);
    StoreNumber(broadcast, "interstitialloadingstrategy", InterstitialLoadingStrategy);
    // "a,b" adds two entries behind those that the list already holds.
    if (const auto ids = TextOf(broadcast, "rewardextraid")) RewardExtraID += ids->split(',');
    if (const auto ids = TextOf(broadcast, "interstitialextraid")) InterstitialExtraID += ids->split(',');
}

}  // namespace

// Takes the JSON by value, because the function is suspended during the download and a reference
// could outlive the caller's object.
Task<> StoreBroadcast(Json broadcast) {
    UMO::ClearBroadcastData();
    StorePopups(broadcast);
    StoreTexts(broadcast);
    if (const auto roles = TextOf(broadcast, "welcomerole")) UMO::g_strWelcomeRole = *roles;
    if (const auto address = TextOf(broadcast, "wallpaper")) {
        UMO::g_strWallpaper = *address;
        // The settings and advert options below are stored only after this download, so a caller
        // that needs them has to wait for the whole task. The address is already set while the
        // picture is still on its way.
        UMO::g_txWallpaper = co_await YUtilDB::DownloadSprite(*address, YLibConfig::g_isUseCache);
    }
    StoreSettings(broadcast);
    StoreAdSettings(broadcast);
}
