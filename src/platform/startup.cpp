/*
 * Brings the platform up in steps that build on each other: configuration and language first, then
 * shared assets, then the device and the user. UMO::Init runs Global::Init before its own part,
 * and each namespace keeps its own flag. A failed Init sets no flag, so a later call tries again.
 * The results go into shared globals that later requests read.
 */
#include "platform/startup.h"

#include "engine/view/camera.h"
#include "engine/view/screen.h"
#include "foundation/config/config.h"
#include "foundation/config/lib_config.h"
#include "foundation/device/native_manager.h"
#include "platform/deployment.h"
#include "platform/managers/icon_manager.h"
#include "platform/settings.h"
#include "platform/state/addresses.h"
#include "platform/state/client.h"
#include "platform/state/device.h"
#include "platform/state/language.h"
#include "platform/state/managers.h"
#include "platform/state/screen_roots.h"
#include "platform/state/user.h"

bool Global::Init() {
    if (g_isInited) return true;
    // Before any setting is read: under the wrong keys it would be unreadable, and so be removed.
    if (!LoadDeploymentKeys()) return false;
    g_strURLPath = Config::Get("url_proj");
    InitLanguage();
    InitScreenInfo();
    YLibConfig::g_isUseCache = true;
    YLibConfig::g_LocalizedStringTable = "Text";
    YLibConfig::g_LocalizedAssetTable = "Image";
    g_isInited = true;
    return true;
}

void Global::InitScreenInfo() {
    const ScaledCanvas* canvas = ScaledCanvas::Of(FindBottomRoot());
    YLibConfig::g_BaseResolution = canvas ? canvas->ReferenceResolution() : kReferenceCanvas;
    YLibConfig::g_ContentViewSize = Screen::Instance().size();
}

void Global::InitProperties() {
    g_iOS = NativeManager::GetOSType();
    g_strOSV = NativeManager::GetOSVersion();
    if (!g_strDeviceID.isEmpty()) return;
    g_strDeviceID = GetDeviceID();
    SetLastDevice(g_strDeviceID);
}

bool UMO::Init() {
    if (g_isInited) return true;
    if (!Global::Init()) return false;
    g_strURLBase = Config::Get("url_base");
    // PostURL joins base and path as they are, so the slash must be there. An empty base stays
    // empty, which HasService reads as no service.
    if (!g_strURLBase.isEmpty() && !g_strURLBase.endsWith('/')) g_strURLBase += '/';
    g_strURLSignInAP = Config::Get("url_signin_ap");
    g_isSingleAvailable = true;
    g_isInited = true;
    return true;
}

void UMO::InitAssets() {
    if (!g_Icon) g_Icon = Spawn<IconManager>("UMORoleIcon", nullptr);
}

void UMO::InitProperties() {
    // Set before Global::InitProperties, which then finds an id and returns before it would look
    // one up or store it in plain.
    Global::g_strDeviceID = GetDeviceID();
    SetLastDevice(Global::g_strDeviceID);
    Global::InitProperties();
    g_iUserID = GetInt("UserID");
}
