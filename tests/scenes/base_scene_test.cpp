/*
 * Checks the busy state of a scene and what hangs on it: the overlay, the back key and scene
 * changes. A flow takes a BusyHold from TryBusy and the scene stays busy until that hold ends, is
 * handed on, or EndBusy cuts it short. The tests overlap flows and scenes to show that a hold
 * frees just what it took itself.
 */
#include "engine/core/wait.h"
#include "foundation/popup/progress.h"
#include "platform/messages.h"
#include "platform/scene_switch.h"
#include "support/game_rig.h"

namespace {

class BaseSceneTest : public GameRig {
protected:
    // The hold lives in the coroutine's frame, so it is released both when the delay ends and when
    // the task is cancelled.
    static Task<> WorkFor(double seconds) {
        const BusyHold busy = Scene()->TryBusy(Overlay::Dimmed);
        co_await Delay(seconds);
    }

    BaseScene* scene = Boot();
};

TEST_F(BaseSceneTest, AHoldKeepsOtherFlowsOutUntilItsFlowEndsOrIsCancelled) {
    WorkFor(1);
    EXPECT_FALSE(scene->TryBusy());
    EXPECT_TRUE(scene->IsSceneBusy()) << "the refused flow must not free the scene";
    Back();
    EXPECT_TRUE(Find<Progress>());
    Step(1.1);
    EXPECT_FALSE(scene->IsSceneBusy() || Find<Progress>());

    WorkFor(1).Cancel();
    EXPECT_FALSE(scene->IsSceneBusy() || Find<Progress>());
}

TEST_F(BaseSceneTest, AHoldCanBeHandedOnToASignalOrToAnAnswer) {
    Node* panel = Make("Node {}");
    scene->TryBusy(Overlay::Clear).ReleaseOn(panel, &Node::PointerClick);
    EXPECT_TRUE(scene->IsSceneBusy());
    emit panel->PointerClick({});
    EXPECT_FALSE(scene->IsSceneBusy());

    scene->TryBusy().ReleaseOn(panel, &Node::PointerClick);
    Destroy(panel);
    Frames(2);
    EXPECT_FALSE(scene->IsSceneBusy()) << "a sender that dies frees the scene too";

    scene->TryBusy(Overlay::Dimmed).KeepUntilAnswered();
    EXPECT_TRUE(scene->IsSceneBusy());
    scene->EndBusy();
    EXPECT_FALSE(scene->IsSceneBusy());
}

TEST_F(BaseSceneTest, AFlowThatEndsLateDoesNotFreeTheSceneUnderANewerOne) {
    WorkFor(1);
    // The first flow still sleeps here. It ends at 1 s, while the second runs until 3 s, so the
    // check at 2 s sees whether the late end freed the wrong hold.
    scene->EndBusy();
    WorkFor(3);
    Step(2);
    EXPECT_TRUE(scene->IsSceneBusy() && Find<Progress>());
}

TEST_F(BaseSceneTest, AHoldThatOutlivesItsSceneLeavesTheNextOneAlone) {
    StubScene("SceneWelcome");
    WorkFor(1);
    GoToWelcome();
    EXPECT_FALSE(Scene()->IsSceneBusy());
    // The 1 s flow from the old scene ends during the step below and must not free this one.
    // OwnedBy ties the new flow to its scene, so it ends with the next change.
    WorkFor(5).OwnedBy(Scene());
    Step(2);
    EXPECT_TRUE(Scene()->IsSceneBusy());
    EXPECT_FALSE(GoToWelcome()->IsSceneBusy() || Find<Progress>());
}

TEST_F(BaseSceneTest, HasOneOverlayWhichCountsAsNoneOnceDestroyed) {
    scene->ShowProgress(false);
    scene->ShowProgress(true);
    ASSERT_EQ(Component::FindAll<Progress>().size(), 1);
    Destroy(Find<Progress>()->View());
    EXPECT_FALSE(scene->IsSceneBusy());
}

TEST_F(BaseSceneTest, TheBackKeyClosesOnlyTheTopPopupAndNothingInALeavingScene) {
    Global::ShowMessage(nullptr, "Below");
    Global::ShowMessage(nullptr, "Above");
    Back();
    Step(0.5);
    EXPECT_FALSE(Shows("Above"));
    EXPECT_TRUE(Shows("Below"));

    // A leaving scene stays busy, which stops the back key and a further scene change alike.
    scene->OnExit();
    Back();
    Step(0.5);
    EXPECT_TRUE(Shows("Below"));
    EXPECT_TRUE(scene->IsSceneBusy());
    UMO::ReplaceSceneSplash();
    EXPECT_FALSE(Navigator::Instance().IsChanging());
}

TEST_F(BaseSceneTest, ReadsTheFlagThatTheChangeCarried) {
    // Empty but not null means the key is there without a value; the welcome scene below has no
    // such key.
    EXPECT_TRUE((*scene)["isOnline"].isEmpty() && !(*scene)["isOnline"].isNull());
    StubScene("SceneWelcome");
    const BaseScene& welcome = *GoToWelcome(true);
    EXPECT_EQ(welcome["isLogout"], "True");
    EXPECT_TRUE(welcome["isOnline"].isNull());
}

}  // namespace
