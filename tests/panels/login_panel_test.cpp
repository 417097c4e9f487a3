/*
 * Checks the login panel: registering, logging in by password or through a provider, the
 * remembered accounts, and what happens on failure. The tests script the web replies, and where
 * needed a phone with its sign-in services, then click through the welcome scene. PostedLogin()
 * waits for the next scene and reads what was sent, and NextLogin() returns to the welcome scene
 * to see what goes out without the panel.
 */
#include "panels/login/login_panel.h"

#include <gmock/gmock.h>

#include "panels/service/service_dialog.h"
#include "platform/player/login_log.h"
#include "platform/settings.h"
#include "platform/state/addresses.h"
#include "platform/state/broadcast_data.h"
#include "platform/state/user.h"
#include "support/phone/scripted_phone.h"
#include "support/welcome_rig.h"

using testing::ElementsAre;

namespace {

class LoginPanelTest : public WelcomeRig {
public:
    // The standing answer to a login; a test that needs a failure queues a one-time reply ahead of
    // it.
    LoginPanelTest() { Web().On("Login.php", WebReply::Ok(R"({"userid": 42, "account": "Ann"})")); }

    static InputField* Input(const char* name) { return qobject_cast<InputField*>(FindNamed(name)); }
    // Account and password as "bob/b2"; a lone "/" means that both are empty.
    static QString Inputs() { return Input("Account")->Text() + '/' + Input("Password")->Text(); }

    static QStringList Remembered() {
        QStringList accounts, passwords;
        UMO::ReadLoginLog(accounts, passwords);
        return accounts + passwords;
    }

    // History and index are written before the panel opens, because it fills its inputs from them.
    // The index counts from 0, so 1 means bob.
    void OpenWithHistory(int lastIndex) {
        Boot();
        UMO::WriteLoginLog({"ann", "bob"}, {"a1", "b2"});
        UMO::SetInt("LastAccIndex", lastIndex);
        OpenLoginPanel();
    }

    /// The login's own fields as "name=value", once it has led on to the next scene.
    QStringList PostedLogin() {
        AwaitScene("SceneSelect");
        const WebRequest login = Web().Last("Login.php");
        QStringList fields;
        // Takes the fields up to and including "lty" and leaves out whatever follows. Without
        // "lty" the index is -1, and the list comes out empty.
        for (const QString& name : login.names.first(login.names.indexOf("lty") + 1)) {
            fields += name + '=' + login[name];
        }
        return fields;
    }

    // Online is the only button pressed, so the login has to be made from what was remembered.
    QStringList NextLogin() {
        GoToWelcome();
        Click("Online");
        return PostedLogin();
    }
};

TEST_F(LoginPanelTest, APlayerRegistersAndLogsInAndTheNextLoginGoesByItself) {
    // The first registration meets this refusal, later ones the standing reply below.
    Web().Once("Register.php", WebReply::Refusal(-2, "Closed today"));
    Web().On("Register.php", WebReply::Ok(R"({"account": "u77", "password": "pw77", "result_msg": "You are u77"})"));
    OpenLoginPanel();
    SavePicture("LoginPanel");
    // With empty inputs and no history, these buttons must send nothing, and neither may a
    // declined registration.
    Click("Login");
    Click("History");
    Click("Register");
    Answer("UMOCommon:RegisterConfirm", false);
    EXPECT_EQ(Web().Count(), 0);

    Click("Register");
    Answer("UMOCommon:RegisterConfirm", true);
    CloseMessage("Closed today");
    AwaitFree();
    EXPECT_EQ(Inputs(), "/");

    Click("Register");
    Answer("UMOCommon:RegisterConfirm", true);
    CloseMessage("You are u77");
    AwaitFree();
    EXPECT_EQ(Inputs(), "u77/pw77");
    // Registering fills in the new account but does not log in with it.
    EXPECT_EQ(Web().Count("Login.php"), 0);

    Click("Login");
    EXPECT_THAT(PostedLogin(), ElementsAre("acc=u77", "pw=pw77", "lty=1"));
    EXPECT_EQ(UMO::g_iUserID, 42);
    EXPECT_THAT(NextLogin(), ElementsAre("acc=u77", "pw=pw77", "lty=1"));
}

TEST_F(LoginPanelTest, TheHistoryFillsTheInputsAndTakesANewPassword) {
    // There are two accounts, so index 5 points at none: it is reset to -1 and the inputs stay
    // empty.
    OpenWithHistory(5);
    EXPECT_EQ(Inputs(), "/");
    EXPECT_EQ(UMO::GetInt("LastAccIndex"), -1);
    // The button is absent while the inputs are empty; it can be clicked further down, once the
    // history has filled in a password.
    EXPECT_EQ(FindNamed("Reveal"), nullptr);

    Click("History");
    SavePicture("LoginHistory");
    // The heading of the list is not an account, and choosing it must leave the inputs alone.
    Tap("Choose an account");
    EXPECT_EQ(Inputs(), "/");
    Click("History");
    Tap("bob");
    EXPECT_EQ(Inputs(), "bob/b2");
    EXPECT_EQ(Input("Password")->GetContentType(), InputField::Password);
    Click("Reveal");
    EXPECT_EQ(Input("Password")->GetContentType(), InputField::Standard);

    Tap(Input("Password"));
    // Added to the filled-in "b2", this makes "b2x".
    Type("x");
    Key(Qt::Key_Return);
    EXPECT_THAT(PostedLogin(), ElementsAre("acc=bob", "pw=b2x", "lty=1"));
    // The new password replaces the old one in bob's place instead of adding a second entry.
    EXPECT_THAT(Remembered(), ElementsAre("ann", "bob", "a1", "b2x"));
    EXPECT_EQ(UMO::GetInt("LastAccIndex"), 1);
}

TEST_F(LoginPanelTest, OnlyARefusalDropsTheAccountFromTheHistory) {
    // Code 7 keeps the account and its inputs. Code 1001 drops it and fills in the one that
    // remains: bob gives way to ann, and ann to empty inputs.
    const struct {
        WebReply reply;
        const char* message;
        const char* inputs;
    } steps[] = {{WebReply::Refusal(7, "Busy"), "Busy", "bob/b2"},
                 {WebReply::Refusal(1001, "Wrong"), "Wrong", "ann/a1"},
                 {WebReply::Refusal(1001, "Wrong"), "Wrong", "/"}};
    OpenWithHistory(1);
    for (const auto& [reply, message, inputs] : steps) {
        Web().Once("Login.php", reply);
        Click("Login");
        CloseMessage(message);
        AwaitFree();
        EXPECT_EQ(Inputs(), inputs);
    }
    EXPECT_THAT(Remembered(), testing::IsEmpty());
    // The failures must lead back to the same panel, not open another on top of it.
    EXPECT_EQ(Component::FindAll<LoginPanel>().size(), 1);
}

TEST_F(LoginPanelTest, AForgottenPasswordLeadsToSupportWithItsCategoryChosen) {
    OpenLoginPanel();
    Click("Forgot");
    EXPECT_EQ(Find<ServiceDialog>()->View()->GetInChildren<Dropdown>()->Value(), 3);
}

TEST_F(LoginPanelTest, EachProviderLogsInAndIsRemembered) {
    // Stands in for the phone's sign-in services, so it has to exist before a provider is clicked.
    ScriptedPhone phone;
    OpenLoginPanel();
    Click("Google");
    EXPECT_THAT(PostedLogin(), ElementsAre("acc=g-1", "mail=gil@example.com", "lty=3"));
    // The mail address goes out with the first login only; the remembered one sends just the
    // identifier.
    EXPECT_THAT(NextLogin(), ElementsAre("acc=g-1", "lty=3"));

    // Called with true, it makes Online lead to the panel again instead of logging in by itself.
    GoToWelcome(true);
    Click("Online");
    Click("Facebook");
    const QStringList facebook{"acc=f-1_dev-facebook-app", "fbbztok=token-1", "lty=2"};
    EXPECT_EQ(PostedLogin(), facebook);
    // Unlike the mail address above, the token is sent again with the remembered login.
    EXPECT_EQ(NextLogin(), facebook);

    // The address has to be set before Apple is clicked, since the sign-in page is opened from it.
    UMO::g_strURLSignInAP = "https://signin.invalid/";
    GoToWelcome(true);
    Click("Online");
    Click("Apple");
    EXPECT_TRUE(phone.browser.pages.value(0).startsWith("https://signin.invalid/?g=8&l=2"));
    // The scene stays busy while the browser is open, until the sign-in comes back from there.
    EXPECT_TRUE(Scene()->IsSceneBusy());
    phone.browser.SignInAs("apple-1");
    EXPECT_THAT(PostedLogin(), ElementsAre("acc=apple-1", "lty=4"));
    EXPECT_THAT(NextLogin(), ElementsAre("acc=apple-1", "lty=4"));
}

TEST_F(LoginPanelTest, AProvidersFailureIsToldAndFreesTheScene) {
    ScriptedPhone phone;
    // An answer without any fields, which makes the Facebook case below fail.
    phone.facebook.business = {.json = "{}"};
    const struct {
        const char* button;
        int googleResult;
        const char* googleID;
        const char* country;
        // An empty key means that no message may be expected: the first case has result 0 but no
        // identifier, and just frees the scene.
        QString key;
    } cases[] = {{"Google", 0, "", "TW", ""},
                 {"Google", -1, "", "TW", "ErrorGoogleLogin"},
                 {"Google", -1, "", "CN", "ErrorGoogleLoginCN"},
                 {"Google", -1, "NoCredential", "CN", "ErrorGoogleNoCredential"},
                 {"Facebook", 0, "", "CN", "ErrorFacebookLoginCN"}};
    OpenLoginPanel();
    for (const auto& [button, googleResult, googleID, country, key] : cases) {
        phone.google.result = googleResult;
        phone.google.id = googleID;
        // The country chooses between two messages for the same Google failure, but a missing
        // credential has its own message in either case.
        Global::g_strCountry = country;
        Click(button);
        if (!key.isEmpty()) CloseMessage("UMOCommon:" + key);
        AwaitFree();
    }
    // None of the failures may reach the game's own login service.
    EXPECT_EQ(Web().Count("Login.php"), 0);
}

TEST_F(LoginPanelTest, OnADesktopWithNoSignInPageEveryProviderEndsInItsMessage) {
    AllowWarning("Failed to Initialize");
    OpenLoginPanel();
    // No scripted phone is set up here, so each provider has to fail with its own message and
    // leave the scene free for the next click.
    for (const QString provider : {"Google", "Facebook", "Apple"}) {
        Click(provider);
        CloseMessage("UMOCommon:Error" + provider + "Login");
        AwaitFree();
    }
    // Without a sign-in address, not even the browser may be opened.
    EXPECT_THAT(OpenedURLs(), testing::IsEmpty());
}

}  // namespace
