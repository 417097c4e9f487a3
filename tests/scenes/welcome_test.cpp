/*
 * Works the welcome scene through its buttons and the back key and checks the login, the login
 * panel, the ways to quit and what a broadcast adds. Online reads the stored login when it is
 * pressed, so most tests store one after the scene is up and then look at the requests, the panel
 * and the settings. Calling Web() gives a test a service to log in to; without it Online answers
 * that there is none.
 */
#include <gmock/gmock.h>

#include <QEventLoop>
#include <QTimer>

#include "engine/view/picture.h"
#include "panels/login/login_panel.h"
#include "panels/menu/menu_panel.h"
#include "platform/roles/umo_role.h"
#include "platform/settings.h"
#include "platform/state/broadcast_data.h"
#include "platform/state/client.h"
#include "platform/state/managers.h"
#include "platform/state/user.h"
#include "scenes/welcome/logo_roles.h"
#include "support/phone/scripted_phone.h"
#include "support/welcome_rig.h"

using testing::ElementsAre;

namespace {

class WelcomeTest : public WelcomeRig {
public:
    // Writes all four settings on each call, so a password or token from an earlier round can't
    // leak into the next one.
    static void StoreLogin(LoginType type, const QString& account, const QString& password = "",
                           const QString& token = "") {
        UMO::SetInt("AutoLoginType", static_cast<int>(type));
        UMO::SetString("AutoLoginAcc", account);
        UMO::SetString("AutoLoginPW", password);
        UMO::SetString("AutoLoginBZToken", token);
    }

    /// Once the program was told to quit, no event loop starts any more.
    bool HasQuit() {
        // Gives a quit that was just asked for one frame to be carried out before the probe.
        Frames(1);
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        // A loop that may run is ended by the timer and returns 0; one that may not start returns
        // -1 at once.
        return loop.exec() != 0;
    }

    /// The costumes of the figures on the stage, from back to front.
    static QStringList Costumes() {
        // Hidden figures are left out, so an empty list means that none is on view. The order is
        // that of VisibleNodes, which callers compare directly.
        QStringList costumes;
        for (const Node* node : VisibleNodes()) {
            if (node->GetComponent<UMORole>()) costumes += node->property("costume").toString();
        }
        return costumes;
    }
};

TEST_F(WelcomeTest, WithNoDeploymentSingleLeadsOnAndALoginFailsPolitely) {
    Launch();
    AwaitScene("SceneWelcome");
    SavePicture("SceneWelcome");
    EXPECT_TRUE(UMO::g_Sound->IsBGMPlaying());
    EXPECT_TRUE(Shows("Ver." + UMO::g_strFullVersion));
    Click("More");
    EXPECT_TRUE(Shows("There are no other games to show"));

    // There is nothing to log in to, whether a login is stored or not.
    for (const char* password : {"", "secret"}) {
        // Finding no service is not a refusal, so the password must survive and the panel must
        // stay closed.
        StoreLogin(LoginType::Olbrisk, "ann", password);
        Click("Online");
        CloseMessage("UMOCommon:ErrorNoService");
        AwaitFree();
        EXPECT_EQ(Find<LoginPanel>(), nullptr);
        EXPECT_EQ(UMO::GetString("AutoLoginPW"), password);
    }

    Click("Single");
    EXPECT_EQ((*AwaitScene("SceneSelect"))["isOnline"], "False");
}

TEST_F(WelcomeTest, AServiceThatCantBeReachedIsANetworkFailureAndKeepsTheStoredLogin) {
    AllowWarning("[YLib]");
    // The dropped connection ends in one message after a single request. No answer came from the
    // service, so nothing says the stored login is wrong and it is kept.
    Web().On("Login.php", WebReply::Drop());
    GoToWelcome();
    StoreLogin(LoginType::Olbrisk, "ann", "secret");
    Click("Online");
    CloseMessage("UMOCommon:ErrorNetwork");
    AwaitFree();
    EXPECT_EQ(Web().Count("Login.php"), 1);
    EXPECT_EQ(Find<LoginPanel>(), nullptr);
    EXPECT_EQ(UMO::GetString("AutoLoginPW"), "secret");
}

TEST_F(WelcomeTest, LoginModeComesAndGoesAndIgnoresTheBackKeyWhileItMoves) {
    Web();
    GoToWelcome();
    // Remembered so that leaving login mode can be shown to put the button back exactly where it
    // was.
    const QRectF online = FindNamed("Online")->ScreenRect();
    Tap(FindNamed("Online"));
    // At 0.8 seconds the move is still under way and the back key has to be dropped. If it were
    // kept, the panel would not be resting at 393 when the scene is free again at 1.4 seconds.
    Step(0.8);
    Back();
    EXPECT_TRUE(Scene()->IsSceneBusy());
    Step(0.6);
    EXPECT_FALSE(Scene()->IsSceneBusy());
    EXPECT_EQ(Find<LoginPanel>()->View()->AnchoredPosition(), QPointF(393, 0));
    EXPECT_EQ(Costumes().size(), 5);
    EXPECT_EQ(FindNamed("Single"), nullptr);

    // With the panel at rest the same key leaves login mode, and it must not count as a first
    // press towards quitting.
    Back();
    Step(0.6);
    EXPECT_FALSE(Shows("UMOCommon:ConfirmExit"));
    EXPECT_EQ(Find<LoginPanel>(), nullptr);
    EXPECT_THAT(Costumes(), testing::IsEmpty());
    EXPECT_EQ(FindNamed("Online")->ScreenRect(), online);

    // A second round shows that the mode can be entered again and that the Return button leaves it
    // too.
    Step(1);
    Click("Online");
    EXPECT_NE(Find<LoginPanel>(), nullptr);
    Click("Return");
    EXPECT_EQ(Find<LoginPanel>(), nullptr);
}

TEST_F(WelcomeTest, TheBackKeyQuitsOnlyWhenPressedTwiceWithinASecond) {
    GoToWelcome();
    Click("Menu");
    // This press is spent on closing the menu, so the next one, 0.3 seconds later, is the first
    // that asks about the exit.
    Back();
    Step(0.3);
    EXPECT_EQ(Find<MenuPanel>(), nullptr);
    Back();
    EXPECT_TRUE(Shows("UMOCommon:ConfirmExit"));
    // After 1.2 seconds the question has lapsed, so the next press only asks again. The one half a
    // second after that falls within the second and quits.
    Step(1.2);
    Back();
    EXPECT_FALSE(HasQuit());
    Step(0.5);
    Back();
    EXPECT_TRUE(HasQuit());
}

TEST_F(WelcomeTest, TheMenusExitAsksBeforeItQuits) {
    GoToWelcome();
    Click("Menu");
    Tap("Exit");
    // Saying no leaves the menu open, which is why Exit can be tapped again without opening it
    // anew.
    Answer("UMOCommon:ConfirmExit2", false);
    Step(1);
    EXPECT_FALSE(HasQuit());
    Tap("Exit");
    Answer("UMOCommon:ConfirmExit2", true);
    EXPECT_TRUE(HasQuit());
}

TEST_F(WelcomeTest, TheBroadcastBringsItsUpdateNoticesWallpaperRolesAndPage) {
    QImage wallpaper(8, 8, QImage::Format_RGB32);
    wallpaper.fill(Qt::darkCyan);
    Web().On("wall.png", WebReply::Png(wallpaper));
    Json broadcast = Json::parse(R"({"update": {"force": false, "message": "Version 2 is out"},
        "notice": [{"type": 0, "content": "Happy new year"}], "welcomerole": "11,12,13,14,15",
        "moregames": "https://games.invalid/"})");
    broadcast["wallpaper"] = Web().URL("wall.png");
    Web().On("Broadcast.php", WebReply::Ok(broadcast));
    Launch();
    // The update is announced before the notice, and as it is not forced, closing it lets the
    // launch go on.
    CloseMessage("Version 2 is out");
    CloseMessage("Happy new year");
    EXPECT_EQ(SceneName(), "SceneWelcome");
    EXPECT_EQ(qobject_cast<Picture*>(FindNamed("BG"))->GetSprite().Image().size(), wallpaper.size());
    Click("More");
    EXPECT_THAT(OpenedURLs(), ElementsAre("https://games.invalid/"));

    Click("Online");
    const QStringList shown = Costumes();
    QStringList expected;
    // The broadcast lists the figures from front to back while Costumes() reads from back to
    // front, hence the reversed numbers. Each expected costume comes from a freshly made role, so
    // the test does not repeat costume names.
    for (const int role : {15, 14, 13, 12, 11}) {
        expected += Make(QString("Role%1 {}").arg(role))->property("costume").toString();
    }
    EXPECT_EQ(shown, expected);
}

TEST(LogoRolesTest, AMalformedListKeepsTheUsualFigures) {
    // One bad entry discards the whole list: a wrong count, a gap, a word, or a number outside the
    // known roles such as 99 or -1. The good entries beside it are not kept.
    for (const char* list : {"", "1,2,3,4", "1,2,3,4,5,6", "1,x,3,4,5", "1,,3,4,5", "99,2,3,4,5", "-1,2,3,4,5"}) {
        QList<int> roles;
        for (const LogoRoleInfo& info : MakeLogoRoles(list)) roles += info.iRole;
        EXPECT_THAT(roles, ElementsAre(4, 9, 3, 2, 1)) << list;
    }
}

TEST_F(WelcomeTest, OnlineLogsInWithWhatIsStoredIfThatIsComplete) {
    using enum LoginType;
    // An empty field list means that the stored login is incomplete, so no request goes out and
    // the panel opens. Olbrisk needs a password; Facebook sends its token if there is one and goes
    // ahead without it; Google sends only the account and ignores stale leftovers; None logs in
    // with nothing, however much is stored.
    const struct {
        LoginType type;
        const char *account, *password, *token;
        QStringList fields;
    } cases[] = {{Olbrisk, "ann", "secret", "", {"acc", "pw", "lty"}},
                 {Facebook, "f", "", "token", {"acc", "fbbztok", "lty"}},
                 {Facebook, "f", "", "", {"acc", "lty"}},
                 {Google, "g", "stale", "stale", {"acc", "lty"}},
                 {Olbrisk, "ann", "", "", {}},
                 {Google, "", "", "", {}},
                 {None, "ann", "secret", "", {}}};
    Web();
    for (const auto& [type, account, password, token, fields] : cases) {
        // A successful row ends in the next scene, so every row has to come back to the welcome
        // scene first.
        GoToWelcome();
        StoreLogin(type, account, password, token);
        // Requests add up over the rows, so a row that must send none is measured against the
        // count before it.
        const int before = Web().Count("Login.php");
        Click("Online");
        if (fields.isEmpty()) {
            EXPECT_EQ(Web().Count("Login.php"), before);
            EXPECT_NE(Find<LoginPanel>(), nullptr);
            continue;
        }
        EXPECT_EQ((*AwaitScene("SceneSelect"))["isOnline"], "True");
        const WebRequest login = Web().Last("Login.php");
        // Names are compared in order from the start of the request, and any further ones are left
        // open.
        EXPECT_EQ(login.names.first(fields.size()), fields);
        EXPECT_EQ(login["lty"].toInt(), static_cast<int>(type));
        EXPECT_EQ(UMO::g_LoginType, type);
    }
}

TEST_F(WelcomeTest, ARejectedAutomaticLoginIsForgottenAndThePanelOpens) {
    Web();
    // Positive and negative codes are handled alike: the message is shown, the password is cleared
    // and the panel opens.
    for (const int code : {1001, 7, -3}) {
        Web().Once("Login.php", WebReply::Refusal(code, "No entry"));
        const BaseScene* scene = GoToWelcome();
        StoreLogin(LoginType::Olbrisk, "ann", "secret");
        Click("Online");
        CloseMessage("No entry");
        AwaitFree();
        // The same pointer as before shows that the panel opened in the running scene, without
        // loading it anew.
        EXPECT_EQ(Scene(), scene);
        EXPECT_NE(Find<LoginPanel>(), nullptr);
        EXPECT_EQ(UMO::GetString("AutoLoginPW"), "");
    }
}

TEST_F(WelcomeTest, ALogoutSignsOutOfTheProviderAndForgetsTheLogin) {
    ScriptedPhone phone;
    Web();
    Boot();
    for (const LoginType type : {LoginType::Google, LoginType::Facebook}) {
        UMO::g_LoginType = type;
        StoreLogin(type, "someone");
        // Set in both rounds, so the session has to survive the Google logout and end only with
        // the Facebook one.
        phone.facebook.isLoggedIn = true;
        GoToWelcome(true);
        EXPECT_EQ(UMO::g_LoginType, LoginType::None);
        // Holds in both rounds: the Google round makes the one call and the Facebook round that
        // follows must not add another.
        EXPECT_EQ(phone.google.calls.count("signOut"), 1);
        EXPECT_EQ(phone.facebook.isLoggedIn, type != LoginType::Facebook);
        Click("Online");
        EXPECT_NE(Find<LoginPanel>(), nullptr);
    }
}

TEST_F(WelcomeTest, WithoutSinglePlayTheSceneIsTheLoginPanel) {
    // The panel belongs to the scene here and is not a mode to leave, so there are no buttons
    // around it and the back key asks about the exit straight away.
    Boot();
    UMO::g_isSingleAvailable = false;
    GoToWelcome();
    const QRectF panel = Find<LoginPanel>()->View()->ScreenRect();
    EXPECT_NEAR(FindLabel("Ver." + UMO::g_strFullVersion)->ScreenRect().right(), panel.left(), 1);
    for (const char* button : {"Online", "Single", "Return"}) EXPECT_EQ(FindNamed(button), nullptr) << button;
    Back();
    EXPECT_TRUE(Shows("UMOCommon:ConfirmExit"));
}

}  // namespace
