#pragma once

#include "scenes/base/base_scene.h"
#include "scenes/lobby/lobby_content.h"

/// The entry point of the lobby, where a player who is logged in to a game server finds a table.
class LobbyManager : public BaseScene {
    Q_OBJECT

public:
    static inline QPointer<LobbyManager> Instance;

    Task<> OnInitialize(std::any data, ProgressSink progress) override;
    Task<> OnEnter() override;
    /// With nothing to close, logs out of the game server. The closing link then changes the scene.
    bool BackBtnAction() override;

protected:
    void Awake() override;

private:
    VIEW_FIELD(LobbyContent*, m_Content);
};
