/*
 * Turns measurements of the display and window into a frame rate, rotation rules and library
 * settings. The functions keep no state of their own: results go to the caller, Screen or
 * YLibConfig.
 */
#include "scenes/screen_fit/screen_policy.h"

#include "engine/view/screen.h"
#include "foundation/config/lib_config.h"
#include "foundation/device/android_call.h"
#include "foundation/device/native_manager.h"

int ScreenPolicy::FrameRateFor(double refreshRate) {
    constexpr int kLowest = 60;
    // The fraction is cut off before the comparison: 59.94 gives 60 and 90.5 gives 90. A rate that
    // is not finite must not reach the cast, whose result would be undefined.
    return std::isfinite(refreshRate) ? std::max(kLowest, static_cast<int>(refreshRate)) : kLowest;
}

void ScreenPolicy::ChooseOrientation(QSize screen) {
    const float aspect = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
    if (aspect < 3.0f / 4) {
        ForceToLandscape();
    } else {
        // A 1080 by 2400 screen (0.45) was turned above; 2000 by 1800 (1.11) may rotate freely,
        // and 2400 by 1080 (2.22) stays landscape.
        ApplyOrientation(aspect <= 4.0f / 3);
    }
}

void ScreenPolicy::ApplyOrientation(bool allowPortrait) {
    Screen::Instance().Rotation = {.setting = Orientation::AutoRotation,
                                   .toPortrait = allowPortrait,
                                   .toPortraitUpsideDown = allowPortrait,
                                   .toLandscapeLeft = true,
                                   .toLandscapeRight = true};
}

void ScreenPolicy::ForceToLandscape() {
    // Turned first, so that it is on its side when it may rotate again.
    Screen::Instance().Rotation.setting = Orientation::LandscapeLeft;
    // Replaces the whole rotation setting, so automatic rotation returns with both portrait
    // positions barred.
    ApplyOrientation(false);
}

void ScreenPolicy::UpdateWindowInsets() {
    YLibConfig::g_ContentViewSize = AndroidCall::GetContentViewSize();
    // Compares the content size stored just above, so that must be read first.
    YLibConfig::g_isEdgeToEdge = YLibConfig::g_ContentViewSize.height() == AndroidCall::GetDecorViewSize().height();
    YLibConfig::g_SystemBarsInsets = NativeManager::GetSystemBarsInsets();
    YLibConfig::g_DisplayCutoutInsets = NativeManager::GetDisplayCutoutInsets();
}
