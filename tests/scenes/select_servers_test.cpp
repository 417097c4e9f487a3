/*
 * Checks the way from the online hub through the server list and the login to the lobby. A fake
 * web service supplies the list and a fake game server takes the connection, so either can fail at
 * a chosen step. After most failures a test closes the message, if there is one, and shows that
 * the player can still connect. With one server listed, Online connects directly; with several it
 * opens the list.
 */
#include "foundation/util/time.h"
#include "platform/link/server_list.h"
#include "platform/link/umo_instruction.h"
#include "platform/settings.h"
#include "support/game_rig.h"

namespace {

constexpr auto kLogin = UMOInstruction::GLOBAL_SINGLE_LOGIN;
constexpr double kButtonBlock = 1.1;

class SelectServersTest : public GameRig {
protected:
    /// Opens the online hub, with a web service that lists servers of these ids.
    void Open(const QList<int>& ids) {
        // All entries share the fake server's URL, so any of them leads to the same connection
        // counter. Id 4103 is the one marked full.
        Json servers = Json::array();
        for (const int id : ids) servers.push_back({{"id", id}, {"url", Server().URL()}, {"full", id == 4103}});
        Web().On("Server.php", WebReply::Ok(Json{{"server", servers}}));
        StubScene("SceneLobby");
        StubScene("SceneWelcome");
        GoToSelect(true);
    }

    void TapAndWait(const QString& name) {
        Tap(FindNamed(name));
        Step(kButtonBlock);
    }

    // Needs a service that lists a single server, because Online must then reach the lobby without
    // a choice. This proves that the failure before it left nothing blocked.
    void ExpectFreeToConnect() {
        AwaitFree();
        ASSERT_EQ(SceneName(), "SceneSelect");
        Step(kButtonBlock);
        Tap(FindNamed("Online"));
        AwaitScene("SceneLobby");
    }
};

TEST_F(SelectServersTest, ListsServersByIdAndLogsInOnceHoweverOftenTheListWasShown) {
    Open({4104, 4103, 4101, 4102});
    SavePicture("SelectOnline");
    TapAndWait("Online");
    SavePicture("ServerList");
    EXPECT_EQ(Web().Last("Server.php")["act"], "0");
    EXPECT_TRUE(Shows("UMOCommon:ServerFull"));

    Back();
    AwaitFree();
    EXPECT_FALSE(FindNamed("Server1"));
    TapAndWait("Online");
    TapAndWait("HideServer");
    TapAndWait("Online");
    Tap(FindNamed("Server2"));
    AwaitScene("SceneLobby");

    // The service lists the ids unsorted, yet Server2 is 4102, the second in order of id. Showing
    // the list three times must still give one connection and one fetch.
    EXPECT_EQ(UMO::g_iServerID, 4102);
    EXPECT_EQ(Server().ConnectionCount(), 1);
    EXPECT_EQ(Web().Count("Server.php"), 1);
}

TEST_F(SelectServersTest, KeepsTheListForADay) {
    Open({4101, 4102});
    constexpr qint64 kDay = 86'400'000;
    // Counts are running totals. Age 0 still fetches, as no list has been loaded yet; just under a
    // day and a stamp in the future reuse that list, and a full day fetches again.
    const std::pair<qint64, int> fetchesByAge[]{{0, 1}, {kDay - 1000, 1}, {-kDay, 1}, {kDay, 2}};
    for (const auto [age, fetches] : fetchesByAge) {
        UMO::SetInt64("LastServerStamp", YUtil::CurrentTimeMillis() - age);
        TapAndWait("Online");
        EXPECT_EQ(Web().Count("Server.php"), fetches) << age;
        EXPECT_FALSE(FindNamed("Server3"));
        TapAndWait("HideServer");
    }
}

TEST_F(SelectServersTest, TheButtonsStayOffScreenWhenTheWindowGrowsOverTheList) {
    Open({4101, 4102});
    TapAndWait("Online");
    Resize({2400, 1080});
    Step(0.1);
    // The hidden buttons must move out with the wider window, or they would show beside the list.
    EXPECT_GE(FindNamed("Online")->ScreenRect().left(), 2400);
    TapAndWait("HideServer");
    EXPECT_LE(FindNamed("Rank")->ScreenRect().right(), 2400);
}

TEST_F(SelectServersTest, AListThatFailsIsToldAndLeavesThePlayerFree) {
    Open({4101});
    AllowWarning("HTTP status 500");
    const std::pair<WebReply, QString> cases[]{{WebReply::Status(500), "UMOCommon:ErrorNetwork"},
                                               {WebReply::Refusal(7, "Closed"), "Closed"},
                                               {WebReply::Ok(R"({"server": 3})"), "UMOCommon:ErrorMaintenance"}};
    for (const auto& [reply, message] : cases) {
        // Replaces the standing reply for one request, so the final attempt gets the good list
        // again.
        Web().Once("Server.php", reply);
        TapAndWait("Online");
        CloseMessage(message);
        EXPECT_FALSE(Scene()->IsSceneBusy());
    }
    ExpectFreeToConnect();
    EXPECT_EQ(UMO::GetInt64("LastServerStamp"), 0) << "a lone server is not kept for the day";
}

TEST_F(SelectServersTest, AServerThatCannotBeReachedIsTold) {
    Open({4101});
    // The first entry has no url and the second no id, with an address that cannot be reached;
    // both end in the same message.
    for (const char* list : {R"({"server": [{"id": 1}]})", R"({"server": [{"url": "ws://127.0.0.1:1"}]})"}) {
        Web().Once("Server.php", WebReply::Ok(list));
        Tap(FindNamed("Online"));
        ASSERT_TRUE(UntilReal([] { return Shows("UMOCommon:ErrorNetwork"); }));
        CloseMessage("UMOCommon:ErrorNetwork");
        EXPECT_FALSE(Scene()->IsSceneBusy());
        Step(kButtonBlock);
    }
    ExpectFreeToConnect();
}

TEST_F(SelectServersTest, ALinkThatDropsBeforeTheChallengeLeavesThePlayerFree) {
    Open({4101});
    Server().Stall();
    TapAndWait("Online");
    EXPECT_TRUE(Scene()->IsSceneBusy());
    Server().Drop();
    // Comes after the drop, so that the stalled link gets no challenge but the next one does.
    Server().Resume();
    ExpectFreeToConnect();
}

TEST_F(SelectServersTest, ALinkThatEndsAtTheLoginLeavesThePlayerFree) {
    Open({4101, 4102});
    TapAndWait("Online");
    // The list stays open after the first loss, so Server1 can be tapped again, and a count of 2
    // shows that each tap sent a login.
    for (const auto end : {&FakeGameServer::Drop, &FakeGameServer::Close}) {
        Server().On(kLogin, [&](const QStringList&) { (Server().*end)(); });
        TapAndWait("Server1");
        AwaitFree();
    }
    EXPECT_EQ(Server().Count(kLogin), 2);
    EXPECT_EQ(SceneName(), "SceneSelect");
}

TEST_F(SelectServersTest, ARefusedLoginIsToldAndOnlyAHighCodeEndsTheVisit) {
    Open({4101});
    Server().RefuseLogin(20000);
    TapAndWait("Online");
    EXPECT_TRUE(FindLabel("Text:LoginError")->Text().contains("20000"));
    CloseMessage("Text:LoginError");
    AwaitFree();
    EXPECT_EQ(SceneName(), "SceneSelect");
    // The end of the refused link must not be reported as a second error.
    EXPECT_FALSE(Shows("UMOCommon:ErrorNetwork"));

    // One above the last code that lets the player stay: 20000 keeps the scene, 20001 leads to the
    // welcome scene.
    Server().RefuseLogin(20001);
    TapAndWait("Online");
    CloseMessage("Text:LoginError");
    AwaitScene("SceneWelcome");
}

}  // namespace
