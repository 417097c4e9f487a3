/*
 * Fits this game into the shared UMO layer: it installs the delegates, replaces the background and
 * sound objects, and sets the version texts and defaults. Init runs the steps in order and marks
 * itself done only at the end.
 */
#include "shell/app.h"

#include "engine/core/format.h"
#include "engine/device/build.h"
#include "foundation/util/numbers.h"
#include "platform/player/single_player.h"
#include "platform/player/time_texts.h"
#include "platform/settings.h"
#include "platform/startup.h"
#include "platform/state/client.h"
#include "platform/state/hooks.h"
#include "platform/state/managers.h"
#include "platform/store_notice.h"
#include "services/ads/ad_manager.h"
#include "shell/app_bg.h"
#include "shell/app_sound.h"
#include "version.h"

namespace App {
namespace {

constexpr auto kReleaseDate = "260603";
constexpr int kStartingPurse = 10000;

// Records of these types are shown as percentages.
constexpr std::array kRankTypesOfRates{3, 4};
constexpr int kRankTypePlayTime = 12;

/// The game takes nothing from a login reply.
void FetchLoginData(const Json& /*reply*/) {}

}  // namespace

void InitializeDelegate() {
    UMO::s_FetchLoginDataDelegate = FetchLoginData;
    UMO::s_ParseRecordFormatDelegate = ParseRecordFormat;
    Global::WatchStore();
}

QString ParseRecordFormat(int type, const QString& value) {
    if (std::ranges::count(kRankTypesOfRates, type) > 0) return Format(u"{0:P1}", {YUtil::StrToF(value)});
    if (type == kRankTypePlayTime) return UMO::FormatTotalTime(YUtil::StrToI(value));
    return value;
}

bool Init() {
    if (g_isInited) return true;
    // A failure leaves g_isInited unset, so a later call tries again.
    if (!UMO::Init()) return false;
    UMO::g_GameType = GameType::VaveZuriz;
    // Must precede InitProperties, which writes the sound settings into the object spawned here.
    InitAssets();
    InitProperties();
    g_isInited = true;
    return true;
}

void InitAssets() {
    if (g_isAssetsInitialized) return;
    UMO::InitAssets();
    // If the spawn fails, whatever UMO::InitAssets left in place stays.
    if (auto* background = Spawn<AppBG>("AppBG", nullptr)) UMO::g_BG = background;
    if (auto* sound = Spawn<AppSound>("AppSound", nullptr)) UMO::g_Sound = sound;
    g_isAssetsInitialized = true;
}

void InitProperties() {
    // Runs first, so that the values below have the last word.
    UMO::InitProperties();
    UMO::g_strVersion = kDarkChessVersion;
    UMO::g_strVersionCode = kDarkChessVersionCode;
    UMO::g_strEdition = "Olbrisk";
    UMO::g_strFullVersion = GetVersion();
    UMO::g_iDefaultSinglePoint = kStartingPurse;
    if (!UMO::g_Sound) return;
    UMO::g_Sound->EnableBGM = UMO::GetBool("EnableBGM", true);
    UMO::g_Sound->EnableSE = UMO::GetBool("EnableSE", true);
}

QString GetVersion() {
    // Any network but Admob shows as "i". Version 1.2 with code 34 would end its first line in
    // `(34i)`, with the last eight characters of the build identifier below it.
    const char* network = AdManager::GetAdType() == AdManager::AdType::Admob ? "a" : "i";
    return QString("%1.%2(%3%4)\n%5")
        .arg(kDarkChessVersion, kReleaseDate, kDarkChessVersionCode, network, Build::Identifier().right(8));
}

}  // namespace App
