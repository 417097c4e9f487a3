/*
 * Hands the lobby's initialisation to App::Init and passes on its result.
 */
#include "shell/lobby/app_lobby_manager.h"

#include "shell/app.h"

REGISTER_QML_TYPE(AppLobbyManager);

Task<bool> AppLobbyManager::Init() { co_return App::Init(); }
