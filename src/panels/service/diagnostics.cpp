/*
 * Builds two plain-text reports, one on the device and one on the state of the ads, and chooses
 * between them by a code. ForAccessCode returns a function and not a text, so a caller can test a
 * code without building a report, and the values are those of the moment when the function is
 * called.
 */
#include "panels/service/diagnostics.h"

#include "engine/core/format.h"
#include "engine/device/device.h"
#include "engine/view/screen.h"
#include "foundation/config/config.h"
#include "foundation/device/native_manager.h"
#include "platform/player/novice.h"
#include "platform/state/device.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_settings.h"
#include "services/ads/admob_manager.h"

namespace {

// A 1920 by 1080 screen reads Screen:[1920x1080]. The brackets keep an empty value or a stray
// space visible.
QString Line(const QString& name, const QVariant& value) { return name + ":[" + value.toString() + ']'; }

QString BoolText(bool value) { return value ? "True" : "False"; }

/// Units differ only in their last characters.
QString UnitEndings(QStringList units) {
    // A unit of six characters or fewer stays whole, because right() then returns the entire
    // string.
    constexpr int kEnding = 6;
    for (QString& unit : units) unit = unit.right(kEnding);
    return units.join(", ");
}

}  // namespace

QString Diagnostics::DeviceReport() {
    const Screen& screen = Screen::Instance();
    // The area is turned into whole numbers here, so the four values print without fractions.
    const QRect safe = screen.SafeArea().toRect();
    const Device& device = Device::Current();
    const QStringList lines{
        Line("DeviceID", Global::g_strDeviceID),
        Line("Screen", Format(u"{0}x{1}", {screen.width(), screen.height()})),
        Line("SafeArea", Format(u"{0},{1},{2},{3}", {safe.x(), safe.y(), safe.width(), safe.height()})),
        Line("DPI", QString::number(device.Dpi())),
        Line("OSName", NativeManager::GetOSName()),
        Line("OSVer", Global::g_strOSV),
        Line("DeviceName", device.Name()),
        Line("DeviceType", device.Kind()),
        Line("DeviceModel", device.Model()),
    };
    return lines.join('\n');
}

QString Diagnostics::AdReport() {
    using namespace AdManager;
    const AdmobManager& admob = AdmobManager::Instance();
    // In the two readiness lines the loaded index follows the closing bracket, so it reads as an
    // addition to True or False and not as part of the value.
    const QStringList lines{
        Line("PreferAdType", ToString(PreferAdType)),
        Line("CurrentAdType", ToString(GetAdType())),
        Line("RewardCD", RewardCD),
        Line("RewardDaily", RewardDaily),
        Line("RewardCount", RewardCount),
        Line("InterstitialInterval", InterstitialInterval),
        Line("InterstitialCount", InterstitialCount),
        Line("NoviceProtect", NoviceProtect),
        Line("isNovice", BoolText(UMO::IsNovice())),
        Line("BannerDisabled", BoolText(IsBannerDisabled)),
        Line("RewardLoadingStrategy", ToString(RewardLoadingStrategy)),
        Line("InterstitialLoadingStrategy", ToString(InterstitialLoadingStrategy)),
        Line("RewardExtraID", UnitEndings(RewardExtraID)),
        Line("InterstitialExtraID", UnitEndings(InterstitialExtraID)),
        Line("isRewardReady", BoolText(IsRewardReady())) + admob.GetRewardLoadedIndex(),
        Line("isInterstitialReady", BoolText(IsInterstitialReady())) + admob.GetInterstitialLoadedIndex(),
    };
    return lines.join('\n') + '\n';
}

Diagnostics::Report Diagnostics::ForAccessCode(const QString& code) {
    const auto matches = [&](const char* key) {
        // A key that is configured as empty would otherwise match a contact field in which nothing
        // has been typed.
        return !code.isEmpty() && code.compare(Config::Get(key), Qt::CaseInsensitive) == 0;
    };
    // The device key is tested first, so its report wins if both keys hold the same code.
    if (matches("diag_device")) return &DeviceReport;
    return matches("diag_ads") ? &AdReport : nullptr;
}
