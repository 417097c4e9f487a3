#pragma once

#include "scenes/base/base_scene.h"
#include "support/fake_game_server.h"
#include "support/fake_web_service.h"
#include "support/rig.h"

/// Whether the privacy policy and the terms of use were accepted on the device.
enum class Documents { Accepted, Unread };

/// The whole client, without a display. Whatever waits here throws when it waits in vain.
///
///     Web().On("Rank.php", WebReply::Refusal(5, "Closed"));
///     GoToSelect(true);
///     Tap(FindNamed("Rank"));
///     CloseMessage("Closed");
///     AwaitFree();
class GameRig : public Rig {
public:
    static constexpr int kUserID = 1001;

    /// Each peer exists from its first use. Without `Web()` before the start-up, no deployment is configured.
    FakeWebService& Web();
    FakeGameServer& Server();

    /// Does what main() does. The start-up scene runs on from the next frame.
    void Launch(Documents documents = Documents::Accepted);
    /// Runs the game's start-up alone, and leaves an empty scene that is free to act. Settings work from here on.
    BaseScene* Boot(Documents documents = Documents::Accepted);

    /// Boots with the web service, and becomes the user `kUserID`, "Alice", as a login reply would have it.
    void SignIn();
    /// Signs in, and logs in to `Server()` as server 4101.
    void ConnectToServer();

    /// Straight to a scene, through the real change of scene. Each boots, signs in and connects first if it needs that
    /// and it has not been done, and returns when the scene has entered.
    BaseScene* GoToWelcome(bool isLogout = false);
    BaseScene* GoToSelect(bool isOnline);
    BaseScene* GoToLobby();
    BaseScene* GoToGame(bool isSingle);
    /// Puts a scene with nothing but its entry point in place of the scene `name`.
    void StubScene(const QString& name, const QString& entryPoint = "BaseScene");

    static BaseScene* Scene() { return BaseScene::Current(); }
    static QString SceneName() { return Navigator::Instance().ActiveSceneName(); }
    /// Steps until the change to the scene `name` is over.
    BaseScene* AwaitScene(const QString& name);
    /// Steps until the active scene is free to act.
    void AwaitFree();

    /// These wait for the message or question `text` (as `FindLabel` takes it), tap its button and let it close.
    void CloseMessage(const QString& text) { Answer(text, true); }
    void Answer(const QString& text, bool isYes);

private:
    void Require(const std::function<bool()>& condition, const QString& what);
    void EnsureBooted();

    std::unique_ptr<FakeWebService> m_Web;
    std::unique_ptr<FakeGameServer> m_Server;
    bool m_isBooted = false;
};
