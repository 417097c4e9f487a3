/*
 * Checks the game table's manager: how the banner shares the screen with the cameras, when the
 * back key is swallowed, and where a lost link leads. The scenes are stubs, and just SceneGame
 * carries a real GameManager. The link tests cut the connection at chosen frames of a scene
 * change, since the loss may fall before, during or after it.
 */
#include "scenes/base/game_manager.h"

#include "engine/view/camera.h"
#include "engine/view/screen.h"
#include "platform/scene_switch.h"
#include "support/game_rig.h"
#include "support/phone/scripted_phone.h"

namespace {

class GameManagerTest : public GameRig {
protected:
    GameManagerTest() {
        for (const char* scene : {"SceneWelcome", "SceneSelect", "SceneLobby"}) StubScene(scene);
        StubScene("SceneGame", "GameManager");
    }
};

TEST_F(GameManagerTest, TheBannerTakesItsStripFromEveryCameraAndGivesItBack) {
    ScriptedPhone phone;
    Launch();
    AwaitScene("SceneWelcome");
    GoToGame(true);
    const double height = Screen::Instance().height();
    for (int round = 0; round < 2; ++round) {
        GameManager::Instance->ShowBanner();
        // The second call must not take the strip twice, and the second round shows that hiding
        // restored the full height.
        GameManager::Instance->ShowBanner();
        Step(0.2);
        EXPECT_NEAR(Camera::Main()->height(), height - phone.ads.bannerPixels.height(), 0.01);
        EXPECT_NEAR(Scene()->TopTransform()->ScreenRect().height(), Camera::Main()->height(), 0.01);

        GameManager::Instance->HideBanner();
        Step(0.2);
        EXPECT_FALSE(phone.ads.HasBanner());
        EXPECT_NEAR(Camera::Main()->height(), height, 0.01);
        EXPECT_NEAR(Scene()->TopTransform()->ScreenRect().height(), height, 0.01);
    }
}

TEST_F(GameManagerTest, TheBackKeyIsSwallowedWhileTheTableIsBusy) {
    BaseScene* table = GoToGame(true);
    EXPECT_FALSE(table->BackBtnAction());
    // The hold needs a name: a temporary would free the scene before the next line.
    const BusyHold busy = table->TryBusy();
    EXPECT_TRUE(table->BackBtnAction());
}

TEST_F(GameManagerTest, ALinkThatClosesAtAnyMomentOfTheChangeOrAfterItLeadsToTheServerSelection) {
    // The change takes about a dozen frames: behind the rising overlay, behind the falling one, and after both.
    for (const int frames : {0, 5, 9, 12, 13, 14, 30}) {
        GoToLobby();
        UMO::ReplaceSceneGame(false);
        Frames(frames);
        Server().Drop();
        Step(1);
        EXPECT_EQ(SceneName(), "SceneSelect") << frames;
    }

    // The loop ended in SceneSelect, so a new connection is needed. This time the link ends by
    // Close, not Drop, on the way to the lobby.
    ConnectToServer();
    UMO::ReplaceSceneLobby();
    Server().Close();
    Step(1);
    EXPECT_EQ(SceneName(), "SceneSelect");
    EXPECT_EQ((*Scene())["isOnline"], "True");
}

}  // namespace
