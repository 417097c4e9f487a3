/*
 * Sends scene changes to Navigator with a loading transition. The UMO functions choose the scene
 * and its flag, and all of them end in ReplaceScene. The lobby and the online game also start a
 * watcher for a server link that closes during the change.
 */
#include "platform/scene_switch.h"

#include "engine/core/wait.h"
#include "platform/link/umo_server.h"
#include "scenes/base/scene_data.h"
#include "scenes/transition/loading_transition_director.h"

namespace {

constexpr const char* kLobby = "SceneLobby";
constexpr const char* kGame = "SceneGame";

void ReplaceWithFlag(const QString& sceneName, const QString& flag, bool value) {
    // A local is enough, because ReplaceScene copies the data into a std::any before it returns.
    SceneData data;
    data[flag] = value ? "True" : "False";
    Global::ReplaceDownloadableScene(sceneName, &data);
}

/// The scenes leave by themselves when the link closes, but a request of theirs during a change is dropped.
Task<> LeaveIfLinkClosesDuringChange() {
    bool hasClosed = false;
    // Ends the connection when it is destroyed. Declared after hasClosed, it goes first, so the
    // handler cannot write to a flag that is gone.
    const QObject listener;
    QObject::connect(UMOServer::Events(), &ServerEvents::OnClose, &listener, [&hasClosed] { hasClosed = true; });
    co_await WaitUntil([] { return !Navigator::Instance().IsChanging(); });

    // The scene is checked after the change, as the player may have ended up in one that does not
    // need the link.
    const QString scene = Navigator::Instance().ActiveSceneName();
    if (hasClosed && (scene == kLobby || scene == kGame)) UMO::ReplaceSceneSelect(true);
}

}  // namespace

void Global::ReplaceScene(const QString& sceneName, const SceneData* data) {
    const auto* life = dynamic_cast<ISceneLife*>(Navigator::Instance().ActiveEntryPoint());
    // An active scene that does not implement ISceneLife is not held back here.
    if (life && life->IsSceneDead()) return;
    Navigator::Instance().Replace(sceneName, std::make_shared<LoadingTransitionDirector>(),
                                  data ? std::any(*data) : std::any());
}

// The whole catalogue is packaged with the program, so both kinds of scene load alike.
void Global::ReplaceDownloadableScene(const QString& sceneName, const SceneData* data) {
    ReplaceScene(sceneName, data);
}

void UMO::ReplaceSceneSplash() { Global::ReplaceScene("SceneSplash", nullptr); }

void UMO::ReplaceSceneWelcome(bool isLogout) { ReplaceWithFlag("SceneWelcome", "isLogout", isLogout); }

void UMO::ReplaceSceneSelect(bool isOnline) { ReplaceWithFlag("SceneSelect", "isOnline", isOnline); }

void UMO::ReplaceSceneLobby() {
    Global::ReplaceDownloadableScene(kLobby, nullptr);
    // Comes after the request, since the watcher's wait ends as soon as no change is under way. It
    // is not awaited.
    LeaveIfLinkClosesDuringChange();
}

void UMO::ReplaceSceneGame(bool isSingle) {
    ReplaceWithFlag(kGame, "isSingle", isSingle);
    // A single-player game runs without the server link, so its loss does not matter.
    if (!isSingle) LeaveIfLinkClosesDuringChange();
}
