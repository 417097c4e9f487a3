/*
 * Checks the selection hub, online and offline: broadcast texts, the player shown, the role
 * figure, the menu and the free points. Offline the player comes from the device's own settings
 * and changes are written back there; online the service's values count and those settings stay
 * untouched. The tests enter through GoToSelect, or through LaunchInto when they need the
 * broadcast or adverts, and then compare the screen with the stored settings.
 */
#include "engine/view/figure.h"
#include "platform/roles/umo_role.h"
#include "platform/settings.h"
#include "platform/state/broadcast_data.h"
#include "platform/state/user.h"
#include "scenes/select/select_content.h"
#include "support/game_rig.h"
#include "support/phone/scripted_phone.h"

namespace {

class SelectTest : public GameRig {
protected:
    /// Through the start-up scene, so that the broadcast is read and the adverts are loaded.
    void LaunchInto(bool isOnline) {
        Web();
        StubScene("SceneWelcome");
        Launch();
        AwaitScene("SceneWelcome");
        GoToSelect(isOnline);
        AwaitFree();
    }

    void OpenMenu() {
        Tap(FindNamed("Menu"));
        Step(1.1);
    }
};

TEST_F(SelectTest, ShowsTheBroadcastsMarqueeAndSayTextsInTurnAndThenTheNotices) {
    Web().On("Broadcast.php", WebReply::Ok(R"({"marquee": [{"text": "Tournament on Sunday", "color": 16765286}],
                                               "saytext": ["t0", "t1", "t2"]})"));
    LaunchInto(false);
    Step(1);
    EXPECT_TRUE(Shows("Tournament on Sunday"));
    SavePicture("SelectBroadcast");
    // After the first second t1 is up. Each 5.2 s brings the next text, and t2 wraps round to t0.
    for (const char* text : {"t1", "t2", "t0", "t1"}) {
        EXPECT_TRUE(Shows(text)) << text;
        Step(5.2);
    }

    // Notices wait in a queue until the next visit to the hub shows them.
    UMO::AppendNotices(Json::parse(R"([{"type": 0, "content": "Welcome back"}])"));
    GoToSelect(true);
    CloseMessage("Welcome back");
}

TEST_F(SelectTest, AnOfflineVisitReplacesTheSignedInUserWithTheDevicesPlayer) {
    SignIn();
    UMO::SetString("SingleName", "Solo");
    UMO::SetInt("SinglePoint0", 730);
    // A stored role that the player does not own falls back to role 1.
    UMO::SetInt("SingleRole", 15);
    GoToSelect(false);

    EXPECT_EQ(UMO::g_iUserID, 0);
    EXPECT_EQ(UMO::g_strLoginKey, "");
    EXPECT_EQ(UMO::g_iRole, 1) << "role 15 is not owned";
    EXPECT_TRUE(Shows("Solo") && Shows("730"));
    EXPECT_FALSE(FindNamed("Online"));
}

TEST_F(SelectTest, RoleChangesLeaveOneFigureAndAreRememberedOnlyOffline) {
    GoToSelect(true);
    SelectManager::Instance->UpdateRole(4);
    EXPECT_EQ(UMO::GetInt("SingleRole"), 0);

    GoToSelect(false);
    // The repeated upload role and the quick changes must not leave figures behind; the frame
    // below lets replaced ones go.
    for (const int role : {5, UMORole::IdUpload, UMORole::IdUpload, 3}) SelectManager::Instance->UpdateRole(role);
    Frames(1);
    ASSERT_EQ(Component::FindAll<UMORole>().size(), 1);
    const UMORole* figure = Find<UMORole>();
    EXPECT_EQ(figure->View()->AnchoredPosition(), QPointF(-419, -319));
    EXPECT_EQ(UMO::GetInt("SingleRole"), 3);

    SelectManager::Instance->UpdateRole(3);
    // The same pointer shows that choosing the current role keeps the figure and does not build it
    // anew.
    EXPECT_EQ(Find<UMORole>(), figure);
}

TEST_F(SelectTest, EveryFifthTapOnTheFigureShowsAMood) {
    GoToSelect(false);
    // Reads the member by its name as text, so renaming m_Animation breaks this at run time and
    // not when compiling.
    const Figure* figure = Field<Figure*>(Find<UMORole>(), "m_Animation");
    for (int tap = 1; tap <= 11; ++tap) {
        Tap(FindNamed("Role"));
        // Taps 5 and 10 must show something other than Tap, and the check below rules out Normal,
        // so a mood has to be playing.
        EXPECT_EQ(figure->Animation() == "Tap", tap % 5 != 0) << tap;
        EXPECT_NE(figure->Animation(), "Normal");
    }
}

TEST_F(SelectTest, TheBackKeyAndTheMenuAskBeforeLeaving) {
    LaunchInto(false);
    Back();
    Answer("UMOCommon:ConfirmHome", false);
    OpenMenu();
    EXPECT_FALSE(Shows("UMOCommon:MenuTitle10")) << "there is no logout offline";
    Tap("UMOCommon:MenuTitle11");
    Answer("UMOCommon:ConfirmHome", true);
    EXPECT_EQ((*AwaitScene("SceneWelcome"))["isLogout"], "False");

    GoToSelect(true);
    OpenMenu();
    SavePicture("SelectMenu");
    Tap("UMOCommon:MenuTitle10");
    Answer("UMOCommon:ConfirmLogout", true);
    EXPECT_EQ((*AwaitScene("SceneWelcome"))["isLogout"], "True");
}

class FreePointsTest : public SelectTest {
protected:
    void WatchOnline() {
        // Long enough for the cool-down of an earlier advert to pass, so the helper can be used
        // twice in one test.
        Step(61);
        Tap(FindNamed("FreePoints"));
        Answer("UMOCommon:RewardConfirmOnline", true);
    }

    ScriptedPhone phone;
};

TEST_F(FreePointsTest, OnlineTheServiceGivesTheNewTotalOrSendsThePlayerHome) {
    LaunchInto(true);
    Web().Once("Reward.php", WebReply::Ok(R"({"point": 25300, "addpoint": 300})"));
    WatchOnline();
    ASSERT_TRUE(Until([] { return Shows("UMOCommon:RewardSuccess"); }));
    EXPECT_TRUE(FindLabel("UMOCommon:RewardSuccess")->Text().contains("300"));
    // The scene stays held until the message is closed; after that the new total is looked for on
    // screen.
    EXPECT_TRUE(Scene()->IsSceneBusy());
    CloseMessage("UMOCommon:RewardSuccess");
    EXPECT_TRUE(Until([] { return Shows("25300"); }));
    EXPECT_EQ(Web().Last("Reward.php")["online"], "1");
    EXPECT_FALSE(UMO::GetBool("SingleRecordDirty"));

    // A negative code sends the player to the welcome scene once the message is closed.
    Web().Once("Reward.php", WebReply::Refusal(-1, "Signed out"));
    WatchOnline();
    CloseMessage("Signed out");
    AwaitScene("SceneWelcome");
}

TEST_F(FreePointsTest, OfflineThePurseGrowsByWhatIsAdded) {
    LaunchInto(false);
    const int before = UMO::g_iPoint;
    // Offline the total of 5 is ignored and just the added 300 counts. The dirty flag marks the
    // local record as changed, which the online reward leaves unset.
    Web().On("Reward.php", WebReply::Ok(R"({"point": 5, "addpoint": 300})"));
    SelectManager::Instance->RewardBtnAction({});
    Answer("UMOCommon:RewardConfirmOffline", true);
    CloseMessage("UMOCommon:RewardSuccess");
    EXPECT_EQ(UMO::GetInt("SinglePoint0"), before + 300);
    EXPECT_TRUE(UMO::GetBool("SingleRecordDirty"));
    EXPECT_FALSE(Scene()->IsSceneBusy());
}

}  // namespace
