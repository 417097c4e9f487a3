#pragma once

#include <QString>

class SceneData;

// Every change runs behind the loading overlay, and none of these calls waits for it. A request is dropped while the
// active scene is leaving or another change is under way.

namespace Global {

/// For a scene that is built into the program.
void ReplaceScene(const QString& sceneName, const SceneData* data);
/// For a scene of the catalogue.
void ReplaceDownloadableScene(const QString& sceneName, const SceneData* data);

}  // namespace Global

namespace UMO {

void ReplaceSceneSplash();
void ReplaceSceneWelcome(bool isLogout);
void ReplaceSceneSelect(bool isOnline);
/// The lobby and an online game need the game-server link. If it closes while they are still being opened, the player
/// goes on to the server selection.
void ReplaceSceneLobby();
void ReplaceSceneGame(bool isSingle);

}  // namespace UMO
