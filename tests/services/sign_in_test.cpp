/*
 * Drives sign-in through Google, Facebook and the browser, on a scripted phone and on the desktop.
 * Callbacks made by Record() turn each answer into text, and Answers() lets some frames pass, then
 * returns and clears what has gathered. Comparing that whole text checks the values, the order of
 * the answers and that none came twice. The phone tests vary how a kit delivers its reply: held,
 * doubled or from another thread. The desktop tests replace the URL opener and steer the sign-in
 * by window focus, taps and return links.
 */
#include <QProcess>

#include "engine/core/folders.h"
#include "engine/core/frame_loop.h"
#include "engine/device/deep_links.h"
#include "engine/device/open_url.h"
#include "engine/view/screen.h"
#include "services/signin/sign_in_manager.h"
#include "support/phone/scripted_phone.h"
#include "support/rig.h"

using namespace SignInManager;
using enum Courier::Manner;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString kPage = "https://example.com/signin?g=8&l=2";

class SignIn : public Rig {
protected:
    /// Writes an answer down as "result|text|text".
    auto Record() {
        // Empty texts keep their bars, so the number of bars shows how many texts the callback
        // got: "-2|||" is result -2 with three empty texts. The lambda holds the fixture's pointer
        // and must not outlive the test.
        return [this](auto result, const auto&... texts) {
            m_Answers += QStringList{QString::number(static_cast<int>(result)), texts...}.join('|');
        };
    }

    /// The answers since the last call, once the kit's have come through.
    QString Answers() {
        Frames(5);
        // The exchange empties the list, so an answer that arrives late or twice turns up in the
        // next comparison instead of being lost.
        return std::exchange(m_Answers, {}).join(' ');
    }

    void StartBrowser(const QString& page = kPage) { SignInOAuth({{"url", page}, {"scheme", "darkchess"}}, Record()); }

private:
    QStringList m_Answers;
};

class PhoneSignIn : public SignIn {
protected:
    ScriptedPhone phone;
};

TEST_F(SignIn, TheDesktopHasNeitherGoogleNorFacebook) {
    AllowWarning("Failed to Initialize the FB SDK");
    EXPECT_FALSE(Await(InitSignInGoogle(0, "client")));
    EXPECT_FALSE(Await(InitSignInFacebook()));
    SignInWithGoogle(Record());
    SignInWithFacebook(Record());
    FacebookBusinessToken(Record());
    SignOutFromFacebook(Record());
    SignOutFromGoogle();
    // Google and Facebook sign-in answer with three texts, the business token with two and the
    // Facebook sign-out with none. The Google sign-out was given no callback and adds nothing.
    EXPECT_EQ(Answers(), "-2||| -2||| -2|| 0");
}

TEST_F(PhoneSignIn, GoogleInitialisesUntilItWorksAndAnswersTheLatestCallerOnce) {
    ScriptedGoogle& google = phone.google;
    google.initSucceeds = false;
    EXPECT_FALSE(Await(InitSignInGoogle(1, "a")));
    google.initSucceeds = true;
    EXPECT_TRUE(Await(InitSignInGoogle(2, "b")));
    EXPECT_TRUE(Await(InitSignInGoogle(3, "c")));
    // The third initialisation succeeds without a trace here: once "b" has worked, the kit is not
    // set up again. The failed "a" did not block the retry.
    EXPECT_THAT(google.calls, ElementsAre("setOption 1", "init a", "setOption 2", "init b"));

    google.courier.manner = FromOtherThread;
    // The second request replaces this callback before the reply arrives, so running it at all is
    // an error.
    SignInWithGoogle([](auto...) { ADD_FAILURE(); });
    SignInWithGoogle(Record());
    EXPECT_EQ(Answers(), "1|g-1|gil@example.com|Gil");

    google.courier.manner = Twice;
    google.result = -2;
    SignInWithGoogle(Record());
    SignOutFromGoogle(Record());
    // Both replies are delivered twice but recorded once. The kit's result -2 reaches the caller
    // as -1, with the account's texts still attached, and the final 1 is the sign-out.
    EXPECT_EQ(Answers(), "-1|g-1|gil@example.com|Gil 1");
}

TEST_F(PhoneSignIn, FacebookStopsGameTimeBehindItsLoginScreenAndThenRemembersTheLogin) {
    ScriptedFacebook& facebook = phone.facebook;
    ASSERT_TRUE(Await(InitSignInFacebook()));
    SignInWithFacebook(Record());
    // Set after the request and before any frame runs, so the login is still open when the time
    // scale is read. A scale left at 0 after the answer would freeze the game.
    facebook.courier.manner = Held;
    EXPECT_EQ(Answers(), "");
    EXPECT_EQ(Time::Scale(), 0);

    facebook.courier.manner = Twice;
    facebook.courier.DeliverHeld();
    EXPECT_EQ(Answers(), "1|f-1|Fay|fay.png");
    EXPECT_EQ(Time::Scale(), 1);

    SignInWithFacebook(Record());
    FacebookBusinessToken(Record());
    // The sign-in was asked for first but answers last, because it fetches the profile again. The
    // call list below has no second logIn, since the login is remembered.
    EXPECT_EQ(Answers(), "1|f-1|token-1 1|f-1|Fay|fay.png");
    const QString profile = "/me?fields=id,name,email,picture.type(large)";
    EXPECT_THAT(facebook.calls, ElementsAre("activate", "logIn public_profile,email", profile,
                                            "/me?fields=token_for_business", profile));

    SignOutFromFacebook(Record());
    FacebookBusinessToken(Record());
    facebook.userLogsIn = false;
    SignInWithFacebook(Record());
    // After the sign-out the answers are 1 for the sign-out itself, -1 for a business token asked
    // for without a login, and 0 for a player who leaves the login screen.
    EXPECT_EQ(Answers(), "1 -1|null access token| 0|||");

    facebook.statusError = "Offline";
    SignInWithFacebook(Record());
    EXPECT_EQ(Answers(), "-1|Offline||");
}

TEST_F(PhoneSignIn, AnAbandonedInitialisationLeavesNoProviderBehind) {
    phone.facebook.courier.manner = Held;
    // Cancelled while the kit's reply is still held. The late reply must not install Facebook
    // after all, so the sign-in answers -2, and a fresh initialisation still has to work.
    InitSignInFacebook().Cancel();
    SignInWithFacebook(Record());
    phone.facebook.courier.DeliverHeld();
    EXPECT_EQ(Answers(), "-2|||");
    EXPECT_TRUE(Await(InitSignInFacebook()));
}

TEST_F(PhoneSignIn, FacebookMakesTheBestOfPoorReplies) {
    // Each row gives the reply, the user ID in the login token, and the answers for business token
    // and sign-in. The reply's own id wins (7 over u) and the token's ID stands in when it is
    // absent. With neither, the sign-in fails. A picture of the wrong type or broken JSON costs
    // only the texts it would have filled. In the last row the error outweighs the good JSON
    // beside it.
    const std::tuple<FacebookKit::GraphReply, QString, QString> cases[] = {
        {{.json = R"({"id": "7", "name": "Fay", "picture": "none"})"}, "u", "-1|| 1|7|Fay|"},
        {{.json = R"({"name": "Fay", "token_for_business": "t"})"}, "u", "-1|| 1|u|Fay|"},
        {{.json = R"({"name": "Fay"})"}, "", "-1|| -1|||"},
        {{.json = "[1"}, "u", "-1|| 1|u||"},
        {{.error = "Down", .json = R"({"id": "7", "token_for_business": "t"})"}, "", "-1|| -1|||"},
    };
    AllowWarning("Failed to get FB profile: ");
    ASSERT_TRUE(Await(InitSignInFacebook()));
    phone.facebook.isLoggedIn = true;
    for (const auto& [reply, tokenUserID, answers] : cases) {
        phone.facebook.profile = phone.facebook.business = reply;
        phone.facebook.tokenUserID = tokenUserID;
        FacebookBusinessToken(Record());
        SignInWithFacebook(Record());
        EXPECT_EQ(Answers(), answers) << reply.json.toStdString();
    }
}

TEST_F(PhoneSignIn, TheFirstLinkEndsABrowserSignIn) {
    // The age counts back from the newest page, so an age of 1 builds a link that carries the
    // previous sign-in's session.
    const auto link = [&](const QString& members, int age = 0) {
        return ScriptedBrowser::ReturnLink(phone.browser.pages.rbegin()[age], members);
    };
    // Members given as bytes, which need not be UTF-8.
    const auto brokenText = [&](const QByteArray& members) {
        // The session is cut from the page just opened, so the link fails for its bad text and not
        // for a foreign session.
        const QByteArray session = phone.browser.pages.last().section("&session=", 1).toUtf8();
        const QByteArray json = R"({"session": ")" + session + "\", " + members + '}';
        return "darkchess://signin?" + QString::fromLatin1(QUrl::toPercentEncoding(json.toBase64()));
    };
    // In base64, six tildes cover a whole group of three bytes at any alignment, and that group is
    // written "fn5+". The link thus has a plus for the row that turns "%2B" into a bare "+". The
    // number 3 checks that data3 also arrives as text when it is not a string.
    const QString signedIn = R"("result": 1, "data1": "~~~~~~", "data2": "棋", "data3": 3)";
    const std::pair<std::function<QString()>, QString> cases[] = {
        {[&] { return link(signedIn); }, "1|~~~~~~|棋|3"},
        {[&] { return link(signedIn, 1); }, "-1|||"},
        {[&] { return link(signedIn) + '?'; }, "-1|||"},
        {[&] { return link(signedIn) + '*'; }, "-1|||"},
        {[&] { return link(signedIn).replace("%2B", "+"); }, "-1|||"},
        {[&] { return link(R"("data1": "a")"); }, "0|a||"},
        {[&] { return link(R"("result": "5", "data1": "a")"); }, "-1|a||"},
        {[&] { return link("not JSON"); }, "-1|||"},
        {[] { return "darkchess://signin?e30%3D"; }, "-1|||"},
        {[&] { return brokenText("\"result\": 1, \"data1\": \"a\xff\""); }, "-1|||"},
    };
    for (const auto& [makeLink, answer] : cases) {
        StartBrowser();
        const QString returned = makeLink();
        emit DeepLinks::Instance().Activated(returned);
        // The browser's own reply comes after the link and must change nothing: a good link
        // followed by it still gives a single answer.
        phone.browser.Answer(1, returned);
        EXPECT_EQ(Answers(), answer) << returned.toStdString();
    }
}

TEST_F(PhoneSignIn, OneBrowserSignInRunsAtATime) {
    phone.browser.courier.manner = FromOtherThread;
    StartBrowser();
    // Refused while the first sign-in runs: no second page opens and this callback is not called.
    SignInOAuth({{"url", kPage}}, [](auto...) { ADD_FAILURE(); });
    ASSERT_EQ(phone.browser.pages.size(), 1);
    EXPECT_THAT(phone.browser.pages[0].toStdString(),
                testing::MatchesRegex(".*l=2&session=[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    phone.browser.SignInAs("ann");
    EXPECT_EQ(Answers(), "1|ann||");

    // 0 and -1 pass through, while the unknown result 9 is reported as -1.
    for (const auto& [result, answer] : {std::pair{0, "0|||"}, {-1, "-1|||"}, {9, "-1|||"}}) {
        StartBrowser();
        phone.browser.Answer(result);
        EXPECT_EQ(Answers(), answer);
    }
}

class DesktopSignIn : public SignIn {
protected:
    DesktopSignIn() {
        // Collects the pages instead of opening them, so a test can read the session from the
        // address and no real browser starts.
        SetURLOpener([this](const QString& url) { pages += url; });
    }

    static void SetFocus(bool hasFocus) { emit Screen::Instance().ApplicationFocus(hasFocus); }

    QStringList pages;
};

TEST_F(DesktopSignIn, TheReturnLinkComesThroughASecondProcess) {
    StartBrowser();
    ASSERT_EQ(pages.size(), 1);
    // Leaving and coming back starts the wait that cancels a sign-in without a link. The link has
    // to arrive within that wait.
    SetFocus(false);
    Step(60);
    SetFocus(true);
    const QString link = ScriptedBrowser::ReturnLink(pages[0], R"("result": 1, "data1": "ann")");
    QProcess second;
    // The second program gets the same data folder and the link as an argument. It passes the link
    // on to this process and ends with code 0 and a silent error stream.
    second.start(QCoreApplication::applicationDirPath() + "/darkchess", {"--data-dir", Folders::Data(), link});
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(second.readAllStandardError(), "");
    EXPECT_EQ(Answers(), "1|ann||");

    // The wait that the player's return began is over, and does not end the next sign-in.
    StartBrowser();
    Step(60);
    EXPECT_EQ(Answers(), "");
}

TEST_F(DesktopSignIn, ComingBackWithoutALinkCancels) {
    StartBrowser();
    // Two seconds in focus are too few to cancel, and a minute away does not cancel either. The
    // five seconds after the next return do, with result 0.
    SetFocus(true);
    Step(2);
    SetFocus(false);
    Step(60);
    EXPECT_EQ(Answers(), "");
    SetFocus(true);
    Step(5);
    EXPECT_EQ(Answers(), "0|||");

    StartBrowser();
    // A tap in the window ends the sign-in as well, without any change of focus.
    TapAt({10, 10});
    Step(5);
    EXPECT_EQ(Answers(), "0|||");
}

TEST_F(DesktopSignIn, WithoutAPageItFailsAtOnce) {
    // An address without a host, a relative one and a file are each refused before the opener is
    // called.
    for (const QString page : {"?g=8&l=2", "oauth/OAuth_AP.php?g=8", "file:///etc/passwd?g=8"}) {
        StartBrowser(page);
        EXPECT_EQ(Answers(), "-1|||");
    }
    EXPECT_THAT(pages, IsEmpty());
}

}  // namespace
