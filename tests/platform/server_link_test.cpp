/*
 * Drives the client's link to the game server against a fake server that the fixture owns, and
 * judges it mainly by the events it signals, the shared state it leaves (Player, the UMO globals,
 * the alive and logout flags) and the instruction pools. The fixture writes each signal as a few
 * words into one list; a test logs in, lets the fake server send, then calls Heard, which steps
 * time and empties the list. Events not yet asked for turn up in the next answer, so the order of
 * the calls matters.
 */
#include "engine/core/clock.h"
#include "foundation/net/instruction_code.h"
#include "platform/link/instruction_queues.h"
#include "platform/state/user.h"
#include "support/fake_game_server.h"
#include "support/platform_rig.h"

namespace {

using namespace UMOServer;
using enum UMOInstruction;

class ServerLink : public PlatformRig {
protected:
    ServerLink() {
        UMO::g_LoginType = LoginType::Olbrisk;
        UMO::g_iUserID = 42;
        UMO::g_strLoginKey = "the-login-key";
        QObject::connect(Events(), &ServerEvents::OnOpen, &server, [this] { m_Heard += "open"; });
        QObject::connect(Events(), &ServerEvents::OnError, &server, [this] { m_Heard += "error"; });
        QObject::connect(Events(), &ServerEvents::OnClose, &server,
                         [this](const QString& code) { m_Heard += "close " + code; });
        QObject::connect(
            Events(), &ServerEvents::OnEvent, &server, [this](ServerEvent event, const QList<int>& arguments) {
                // The event's number is the index here, so the names must stand in the order of
                // ServerEvent. A point event with 42 and 900 reads "point 42 900".
                QString line = QStringList{"success", "failed", "in", "out", "point"}[static_cast<int>(event)];
                for (const int argument : arguments) line += ' ' + QString::number(argument);
                m_Heard += line;
            });
    }

    /// The events of the next `seconds`, and any before them that have not been asked for.
    QString Heard(double seconds = 0.1) {
        Step(seconds);
        return std::exchange(m_Heard, {}).join(", ");
    }

    QString Login() {
        LoginServer(server.URL());
        return Heard();
    }

    FakeGameServer server{*this};

private:
    QStringList m_Heard;
};

TEST_F(ServerLink, LogsInAndOut) {
    // The role 16 sent for player 43 is kept as 1, while the role 3 of user 42 stays 3.
    server.Players = {{"Ann", 42, 500, 3, 7, 0}, {"阿明", 43, 10, 16, 2, 5}};
    EXPECT_EQ(Login(), "open, success");
    EXPECT_EQ(server.Last(GLOBAL_SINGLE_LOGIN), QStringList({"1", "8", "1", "42", "the-login-key"}));
    EXPECT_EQ(std::tie(UMO::g_iPoint, UMO::g_iRole, UMO::g_iLevel), std::tuple(500, 3, 7));
    EXPECT_EQ(FakeGameServer::Record(Player[43]), std::tuple(43, "阿明", 10, 1, 2, 5));

    LogoutServer();
    EXPECT_TRUE(IsLogout && !IsServerAlive);
    EXPECT_EQ(Heard(), "close 1000");
    EXPECT_TRUE(LogLines().filter("the-login-key").isEmpty());
}

TEST_F(ServerLink, EachWayThatALoginCanEnd) {
    // Success counts only for the user who asked: an answer for 43 when g_iUserID is 42 closes the
    // link with no further event. The success stands last, as the Drop below needs an open
    // connection.
    const std::pair<QString, QString> cases[] = {
        {Compose(GLOBAL_SINGLE_LOGINFAILED, 3), "open, failed 3, close 1000"},
        {Compose(GLOBAL_SINGLE_LOGINSUCCESS, 43, 0, 0, 0, ""), "open, close 1000"},
        {Compose(GLOBAL_SINGLE_LOGINSUCCESS, 42, 0, 0, 2, FakeGameServer::Record({"Ann", 42})), "open, success"},
    };
    server.Challenge = "no number, so no checksum";
    for (const auto& [answer, events] : cases) {
        server.Answer(GLOBAL_SINGLE_LOGIN, {answer});
        EXPECT_EQ(Login(), events);
        EXPECT_EQ(IsLogout, !events.endsWith("success"));
        EXPECT_TRUE(Player.isEmpty());
    }
    server.Drop();
    EXPECT_EQ(Heard(), "close 1006");
    server.ShutDown();
    EXPECT_EQ(Login(), "error");
}

TEST_F(ServerLink, QueuesFramesByCodeUntilTheNextLogin) {
    Login();
    // The codes sit on both sides of each boundary: 2001 and 3000 go to the lobby, 3001 and 3500
    // to the game, 3501 to the instant pool, and 2000 to none of these.
    for (const int code : {2000, 2001, 3000, 3001, 3500, 3501}) server.SendText(Compose(code, 1) + "\x1fmore");
    Frames(1);
    const auto whole = [](int code) { return Compose(code, 1) + "\x1fmore"; };
    EXPECT_EQ(InstructionPoolLobby, QStringList({whole(2001), whole(3000)}));
    EXPECT_EQ(InstructionPoolGame, QStringList({whole(3001), whole(3500)}));
    EXPECT_EQ(InstructionPoolGameInstant, QStringList({whole(3501)}));

    // Requests queued while offline must outlast the login that empties the other pools.
    InstructionPoolServer += "offline request";
    Login();
    EXPECT_EQ(InstructionPoolLobby + InstructionPoolGame + InstructionPoolGameInstant, QStringList());
    EXPECT_EQ(InstructionPoolServer.size(), 1);
}

TEST_F(ServerLink, FollowsThePlayersAndShowsNotices) {
    Login();
    server.Send(GLOBAL_BROADCAST_PLAYERIN, FakeGameServer::Record({"Bob", 7, 10}));
    // The user's own record raises no "in" event, but it fills Player[42] and the level 9; the
    // next frame sets the points in Player and in g_iPoint alike.
    server.Send(GLOBAL_BROADCAST_PLAYERIN, FakeGameServer::Record({"Ann", 42, 1, 2, 9}));
    server.Send(GLOBAL_BROADCAST_UPDATEPOINT, 42, 900);
    server.Send(GLOBAL_BROADCAST_UPDATEPOINT, 8, 1);
    server.Send(GLOBAL_BROADCAST_PLAYEROUT, 7);
    server.Send(GLOBAL_BROADCAST_PLAYEROUT, 9);
    server.Send(GLOBAL_BROADCAST_SENDNOTICE, 0, 0, "Closing at noon");
    EXPECT_EQ(Heard(), "in 7, point 42 900, point 8 1, out 7, out 9");
    EXPECT_EQ(Player.keys(), QList{42});
    EXPECT_EQ(std::tie(Player[42].iPoint, UMO::g_iPoint, UMO::g_iLevel), std::tuple(900, 900, 9));
    EXPECT_TRUE(Shows("Closing at noon"));
}

TEST_F(ServerLink, DropsShortFramesWholeAndSurvivesRubbish) {
    AllowWarning("Dropped instruction");
    Login();
    server.Send(GLOBAL_SINGLE_LOGINSUCCESS, 42, 0, 0);
    // Bob's record is whole, yet he is not added, because the second record holds only "8". The
    // literal is split since "\x028" would be read as one longer hex escape.
    server.SendText(Compose(GLOBAL_SINGLE_LOGINSUCCESS, 42, 0, 0, 2, FakeGameServer::Record({"Bob", 7})) +
                    "\x02"
                    "8");
    server.Send(GLOBAL_BROADCAST_PLAYERIN, std::tuple(9, "Cat", 1, 1, 1));
    server.Send(GLOBAL_BROADCAST_UPDATEPOINT, 42);
    server.Send(GLOBAL_BROADCAST_SENDNOTICE, 0, 0);
    server.SendRubbish();
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(LogLines().filter("Dropped").size(), 5);
    EXPECT_EQ(Player.keys(), QList{42});
    EXPECT_TRUE(IsServerAlive);
}

TEST_F(ServerLink, KeepsAliveWhenAskedAndAfterFiveSilentSeconds) {
    const auto sentAfter = [&](int ms) {
        // The time is counted from the link's own stamp, so 4999 and 5000 are exact distances
        // whatever the clock said before.
        Clock::Set(QDateTime::fromMSecsSinceEpoch(KeepAliveStamp + ms));
        CheckKeepAlive();
        Frames(1);
        return server.Count(SPECIAL_SINGLE_KEEPALIVE);
    };
    Login();
    EXPECT_EQ(sentAfter(4999), 0);
    EXPECT_EQ(sentAfter(5000), 1);
    server.Send(SPECIAL_SINGLE_KEEPALIVE);
    Frames(1);
    EXPECT_EQ(sentAfter(6000), 2);
    EXPECT_EQ(sentAfter(-6000), 2);
    EXPECT_EQ(server.Frames().last(), YUtilNetwork::InsBin2Text(2));
}

TEST_F(ServerLink, ClosesASocketThatTheServerLeavesOpenAfterItsDisconnect) {
    Login();
    server.Send(SPECIAL_SINGLE_DISCONNECT);
    // The client's own close comes about three seconds after the disconnect: nothing by 2.9,
    // closed by 3.2.
    EXPECT_EQ(Heard(2.9), "");
    EXPECT_FALSE(IsServerAlive);
    EXPECT_EQ(Heard(0.3), "close 1000");
    EXPECT_FALSE(IsLogout || server.IsConnected());
}

TEST_F(ServerLink, NoLeftoverConnectionDisturbsTheNextLogin) {
    const std::function<void()> leftovers[] = {
        [] {},
        [&] {
            server.Send(SPECIAL_SINGLE_DISCONNECT);
            Step(1);
        },
        [&] { server.Send(LOBBY_SINGLE_ENUMLOBBY); },
        [] { LogoutServer(); },
        [&] { LoginServer(server.URL()); },
    };
    Login();
    for (const auto& leave : leftovers) {
        leave();
        EXPECT_EQ(Login(), "open, success");
        // Four seconds outlast the close that was still pending from the disconnect one second
        // before the login; it must not hit the new socket.
        EXPECT_EQ(Heard(4), "");
        EXPECT_TRUE(IsServerAlive && server.IsConnected() && InstructionPoolLobby.isEmpty());
    }
}

TEST_F(ServerLink, TheLastFramesArriveBeforeTheClose) {
    for (const auto& [end, close] : {std::pair(&FakeGameServer::Close, "1000"), {&FakeGameServer::Drop, "1006"}}) {
        Login();
        // No time passes between the frame and the end, so both are on their way together and the
        // frame must still be handled first.
        server.Send(GLOBAL_BROADCAST_PLAYEROUT, 7);
        (server.*end)();
        EXPECT_EQ(Heard(), QString("out 7, close ") + close);
    }
}

TEST_F(ServerLink, WaitsForAServerThatStalls) {
    server.StallOpening();
    EXPECT_EQ(Login(), "");
    server.Resume();
    // Stalled again before any step, the server gets the opening through but not its answer to the
    // login.
    server.Stall();
    EXPECT_EQ(Heard(), "open");
    server.Resume();
    EXPECT_EQ(Heard(), "success");
}

}  // namespace
