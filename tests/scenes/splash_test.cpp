/*
 * Drives the start-up scene from launch to the scene that follows, with web replies scripted by
 * each test. Replies and stored settings have to be in place before Launch, because the scene
 * reads them while it starts. A test then steps time, closes messages or awaits the next scene,
 * and finally checks the global state and settings that the broadcast or the login left behind.
 * Tests that launch several times rely on that state outliving a launch.
 */
#include "engine/core/clock.h"
#include "engine/view/picture.h"
#include "foundation/config/config.h"
#include "platform/settings.h"
#include "platform/state/addresses.h"
#include "platform/state/broadcast_data.h"
#include "platform/state/client.h"
#include "platform/state/device.h"
#include "platform/state/user.h"
#include "services/ads/ad_settings.h"
#include "support/game_rig.h"
#include "support/phone/scripted_phone.h"

using testing::ElementsAre;

namespace {

class SplashTest : public GameRig {
protected:
    // The scenes that come next are stubbed, so a test ends at the hand-over and can read the
    // parameters passed along, such as isLogout or isOnline.
    SplashTest() {
        StubScene("SceneWelcome");
        StubScene("SceneSelect");
    }

    // Suits only replies that bring up no message, since nothing here closes one and the welcome
    // scene is awaited directly.
    void RunWith(const WebReply& broadcast) {
        Web().On("Broadcast.php", broadcast);
        Launch();
        AwaitScene("SceneWelcome");
    }

    // Single play has to be off, otherwise start-up leads to the welcome scene without trying the
    // stored login. Everything is written before Launch, which acts on it.
    void LaunchWithStoredLogin(LoginType type, const QString& password) {
        UMO::g_isSingleAvailable = false;
        UMO::SetInt("AutoLoginType", static_cast<int>(type));
        UMO::SetString("AutoLoginAcc", "alice");
        UMO::SetString("AutoLoginPW", password);
        Launch();
    }
};

TEST_F(SplashTest, WithNoDeploymentItGoesStraightToTheWelcomeSceneAndStampsOnlyTheFirstLaunch) {
    // The exact comparison at the end needs a clock that stands still between this reading and the
    // stamp. The half second stepped between the launches would show up as a later value if the
    // second launch stamped again.
    const qint64 firstLaunch = Clock::NowMs();
    Launch();
    Step(0.5);
    EXPECT_EQ(SceneName(), "SceneWelcome");
    EXPECT_EQ((*Scene())["isLogout"], "False");
    Launch();
    EXPECT_EQ(UMO::GetInt64("FirstLaunch"), firstLaunch);
}

TEST_F(SplashTest, AFailedStartUpSaysSoAndNeverEnters) {
    AllowWarning("crypt_key");
    AllowWarning("Init error");
    // Asking for the web without a reply provides a service to talk to, so the zero count below
    // means that start-up stopped before its first request.
    Web();
    Config::Override("crypt_key", "");
    Launch();
    CloseMessage("Init error");
    Step(1);
    EXPECT_FALSE(Scene()->IsSceneStarted());
    EXPECT_EQ(Web().Count(), 0);
}

TEST_F(SplashTest, WaitsForTheBroadcastAndStoresIt) {
    QImage wallpaper(8, 8, QImage::Format_RGB32);
    wallpaper.fill(Qt::red);
    Web().On("wall.png", WebReply::Png(wallpaper));
    // Complete entries stand beside incomplete ones: a notice without content, a marquee row
    // without a colour, and a saytext list holding an object and a number.
    Json broadcast = Json::parse(R"({
        "kol": {"popup": true, "closedelay": 3, "content": "page"},
        "notice": [{"type": 1, "title": "Empty"}, {"type": 2, "content": "Hello"}],
        "marquee": [{"text": "Plain"}, {"color": 16711680, "text": "Red", "url": "link"}],
        "saytext": ["Hi", {}, 7], "notification": [{"time": 9, "text": "Come back"}], "welcomerole": "1,2",
        "updateoffline": [{"key": "SingleWinPoint", "data": -5}, {"key": "SingleLosePoint", "data": 7}],
        "country": "tw", "adstype": 2, "disablebanner": false, "rewardcd": "30", "rewardextraid": "a,,b",
        "moregames": "more", "googlesignin": 1})");
    broadcast["wallpaper"] = Web().URL("wall.png");
    Web().On("Broadcast.php", WebReply::Ok(broadcast));
    // Holding the replies back freezes the scene while it waits for the broadcast, so the bar can
    // be checked at 0.4 before Resume lets the launch go on.
    Web().Stall();
    Launch();
    Step(1);
    SavePicture("SceneSplash");
    EXPECT_NEAR(Field<Picture*>(Scene(), "m_ProgressBar")->FillAmount(), 0.4, 1e-6);
    // Both the names and their order count for the first six fields; whatever follows them is left
    // open.
    EXPECT_THAT(Web().Last().names.first(6), ElementsAre("v", "osn", "scw", "sch", "tim", "dbg"));
    Web().Resume();
    AwaitScene("SceneWelcome");

    EXPECT_EQ(Global::g_KOL.value().iCloseDelay, 3);
    // The notice that has a title but no content is dropped.
    EXPECT_THAT(UMO::g_lstNotice, ElementsAre(testing::Field(&NoticeData::strText, "Hello")));
    // A row without a colour becomes white, and 16711680 is 0xFF0000, which is red.
    EXPECT_THAT(UMO::g_lstMarquee, ElementsAre(testing::Field(&MarqueeRow::color, QColor(Qt::white)),
                                               testing::Field(&MarqueeRow::color, QColor(Qt::red))));
    // Entries that are not text keep their place in the list: the object turns into an empty
    // string and the number 7 into its digit.
    EXPECT_THAT(UMO::g_lstSayText, ElementsAre("Hi", "", "7"));
    EXPECT_EQ(UMO::g_lstNotification.value(0).iTime, 9);
    EXPECT_EQ(UMO::g_strWelcomeRole, "1,2");
    EXPECT_EQ(UMO::g_txWallpaper.Image().size(), wallpaper.size());
    // The default of 1 tells a stored 0 from a missing value, so this shows that -5 was raised to
    // 0 and not skipped.
    EXPECT_EQ(UMO::GetInt("SingleWinPoint", 1), 0);
    EXPECT_EQ(UMO::GetInt("SingleLosePoint"), 7);
    EXPECT_EQ(Global::g_strCountry, "TW");
    EXPECT_EQ(AdManager::PreferAdType, AdManager::AdType::LevelPlay);
    EXPECT_TRUE(AdManager::IsBannerDisabled);
    EXPECT_EQ(AdManager::RewardCD, 30);
    // The gap in "a,,b" stays as an empty entry, so the positions of the others do not shift.
    EXPECT_THAT(AdManager::RewardExtraID, ElementsAre("a", "", "b"));
    EXPECT_EQ(UMO::g_strURLMoreGames, "more");
    EXPECT_EQ(UMO::g_iGoogleSignInOption, 1);
}

TEST_F(SplashTest, OnlyASuccessfulBroadcastReplacesTheLastAndItSkipsValuesOfTheWrongForm) {
    AllowWarning("[YLib]");
    RunWith(WebReply::Ok(R"({"saytext": ["Hi"], "rewarddaily": 9, "country": "us"})"));
    // Neither a server error nor a refusal blocks the way to the welcome scene, but the refusal
    // shows its message first. The saytext of the first launch survives both.
    RunWith(WebReply::Status(500));
    Web().On("Broadcast.php", WebReply::Refusal(-1, "Closed today"));
    Launch();
    CloseMessage("Closed today");
    AwaitScene("SceneWelcome");
    EXPECT_THAT(UMO::g_lstSayText, ElementsAre("Hi"));

    // This reply succeeds, so it replaces the last one even though its values have the wrong form.
    // The lists end up empty, while a country given as an object leaves the earlier US in place.
    RunWith(WebReply::Ok(R"({"update": 1, "kol": [], "notice": {"content": "x"}, "saytext": "Hi", "country": {},
        "updateoffline": {"key": "Coin", "data": 5}, "rewardextraid": [], "wallpaper": null})"));
    EXPECT_TRUE(UMO::g_lstSayText.isEmpty() && UMO::g_lstNotice.isEmpty() && AdManager::RewardExtraID.isEmpty());
    EXPECT_FALSE(Global::g_Update || Global::g_KOL);
    EXPECT_EQ(AdManager::RewardDaily, 3);
    EXPECT_EQ(UMO::GetInt("Coin"), 0);
    EXPECT_EQ(Global::g_strCountry, "US");
}

TEST_F(SplashTest, ChoosesTheAdvertNetworkByThePreferenceAndThenByTheAppSetScope) {
    using enum AdManager::AdType;
    // Preferences 1 and 2 name a network outright, and their rows use the scope that would have
    // led to the other one. With preference 0 the scope decides: 1 gives LevelPlay and 2 gives
    // Admob. The unknown 9 gives Admob although its scope is 1, so it is not treated like 0.
    const std::tuple<int, int, AdManager::AdType> cases[] = {
        {0, 1, LevelPlay}, {0, 2, Admob}, {1, 1, Admob}, {2, 2, LevelPlay}, {9, 1, Admob}};
    const ScriptedPhone phone;
    for (const auto& [preference, scope, network] : cases) {
        // Both values outlive a launch, so without this reset a row could pass on the result of
        // the row before.
        AdManager::CurrentAdType = Auto;
        Global::g_iAppSetScope = 0;
        phone.device.appSetScope = scope;
        RunWith(WebReply::Ok(Json{{"adstype", preference}}));
        EXPECT_EQ(AdManager::CurrentAdType, network) << preference << ' ' << scope;
        EXPECT_TRUE(UMO::g_strFullVersion.contains(network == Admob ? "a)" : "i)"));
    }
}

TEST_F(SplashTest, OnlyAForcedUpdateCannotBePassed) {
    Web().On("Broadcast.php", WebReply::Ok(R"({"update": {"message": "New version", "link": "https://a.invalid"}})"));
    Launch();
    // Closing an update that is not forced lets the launch continue and opens no link.
    CloseMessage("New version");
    AwaitScene("SceneWelcome");
    EXPECT_THAT(OpenedURLs(), ElementsAre());

    Web().On("Broadcast.php",
             WebReply::Ok(R"({"update": {"force": 1, "message": "Must", "link": "https://a.invalid"}})"));
    Launch();
    // Closing a forced update opens its link and the message is up again a second later, so the
    // scene can't be left.
    CloseMessage("Must");
    Step(1);
    EXPECT_THAT(OpenedURLs(), ElementsAre("https://a.invalid"));
    EXPECT_TRUE(Shows("Must"));
    EXPECT_EQ(SceneName(), "SceneSplash");
}

TEST_F(SplashTest, WithoutSinglePlayAStoredLoginIsTriedUntilTheServiceAnswers) {
    AllowWarning("[YLib]");
    // The error is used up by the first attempt. Closing the network message leads to a second
    // one, which succeeds, hence the count of 2.
    Web().Once("Login.php", WebReply::Status(500));
    Boot();
    LaunchWithStoredLogin(LoginType::Code, "");
    CloseMessage("UMOCommon:ErrorNetwork");
    EXPECT_EQ((*AwaitScene("SceneSelect"))["isOnline"], "True");
    EXPECT_EQ(Web().Count("Login.php"), 2);
    EXPECT_FALSE(Web().Last("Login.php").Has("pw"));
    EXPECT_EQ(UMO::g_LoginType, LoginType::Code);

    // This type needs a password. Without one no request goes out, so the count stays at 2 and the
    // welcome scene opens.
    LaunchWithStoredLogin(LoginType::Olbrisk, "");
    AwaitScene("SceneWelcome");
    EXPECT_EQ(Web().Count("Login.php"), 2);

    // A refusal, unlike the server error above, is final: the stored password is cleared and the
    // welcome scene opens without a message to close.
    Web().On("Login.php", WebReply::Refusal(7, "Wrong password"));
    LaunchWithStoredLogin(LoginType::Olbrisk, "secret");
    AwaitScene("SceneWelcome");
    EXPECT_EQ(Web().Last("Login.php")["pw"], "secret");
    EXPECT_EQ(UMO::GetString("AutoLoginPW"), "");
}

}  // namespace
