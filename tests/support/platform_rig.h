#pragma once

#include "platform/startup.h"
#include "platform/state/client.h"
#include "support/fake_web_service.h"

/// The platform core, started against a fake web service, on a blank scene.
class PlatformRig : public Rig {
public:
    PlatformRig() {
        OpenBlankScene();
        if (!UMO::Init()) throw std::runtime_error("The platform can't start");
        UMO::g_GameType = GameType::VaveZuriz;
        UMO::InitAssets();
        UMO::InitProperties();
    }

    FakeWebService web{*this};
};
