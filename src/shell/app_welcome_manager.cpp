/*
 * Hands the welcome scene's start-up over to the game's own.
 */
#include "shell/app_welcome_manager.h"

#include "shell/app.h"

REGISTER_QML_TYPE(AppWelcomeManager);

Task<bool> AppWelcomeManager::Init() { co_return App::Init(); }
