#pragma once

#include "scenes/splash/splash_manager.h"

/// Plugs the game's start-up into the platform's. The game has no keys of its own in the broadcast.
class AppSplashManager : public SplashManager {
    Q_OBJECT

protected:
    Task<bool> Init() override;
    void UpdateProperties() override;

private:
    /// Ends the program as a start that failed; never completes.
    static Task<> End();
};
