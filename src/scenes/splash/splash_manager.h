#pragma once

#include "engine/view/picture.h"
#include "foundation/config/json.h"
#include "scenes/base/base_scene.h"

/// Brings the client from launch to its first interactive scene, with a bar that shows each step.
class SplashManager : public BaseScene {
    Q_OBJECT
    VIEW_FIELD(Picture*, m_ProgressBar);

public:
    Task<> OnInitialize(std::any data, ProgressSink progress) override;
    Task<> OnEnter() override;

protected:
    /// The game's own keys of the broadcast, after the platform's are stored.
    virtual void ParseAppBroadcast(const Json& /*json*/) {}
    /// The advertising network has been chosen.
    virtual void UpdateProperties() {}

private:
    Task<> HttpBroadcast();
    Task<> OpenUpdate();
    static Task<bool> InitAd();
    Task<> NextScene();
};
