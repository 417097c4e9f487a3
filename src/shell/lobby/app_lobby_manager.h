#pragma once

#include "scenes/lobby/lobby_manager.h"

/// Plugs the game's start-up into the platform's lobby.
class AppLobbyManager : public LobbyManager {
    Q_OBJECT

protected:
    Task<bool> Init() override;
};
