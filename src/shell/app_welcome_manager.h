#pragma once

#include "scenes/welcome/welcome_manager.h"

/// The game's welcome scene.
class AppWelcomeManager : public WelcomeManager {
    Q_OBJECT

protected:
    Task<bool> Init() override;
};
