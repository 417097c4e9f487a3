#pragma once

#include "engine/device/device.h"
#include "support/phone/scripted_ads.h"
#include "support/phone/scripted_sign_in.h"

/// A phone of density 2 whose screen is the window.
class ScriptedDevice : public DesktopDevice {
public:
    /// Unless the broadcast says otherwise, 2 chooses AdMob and 1 LevelPlay.
    int appSetScope = 2;
    QMargins systemBars;
    QMargins cutout;

    bool IsPhone() const override { return true; }
    double Dpi() const override { return 320; }
    QMargins SystemBarsInsets() const override { return systemBars; }
    QMargins DisplayCutoutInsets() const override { return cutout; }
    void RequestAppSetID(AppSetAnswer answer) override;
};

/// While one exists, the program runs on a phone on which every kit works, until the test scripts it otherwise. Make
/// it before the program starts up, and keep it for as long as frames are stepped.
class ScriptedPhone {
public:
    ScriptedPhone();
    ScriptedPhone(const ScriptedPhone&) = delete;
    ScriptedPhone& operator=(const ScriptedPhone&) = delete;
    ~ScriptedPhone();

    ScriptedDevice& device;
    ScriptedAds ads;
    ScriptedConsent consent;
    ScriptedGoogle google;
    ScriptedFacebook facebook;
    ScriptedBrowser browser;
};
