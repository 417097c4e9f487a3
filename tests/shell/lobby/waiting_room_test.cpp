/*
 * Tests the room where a seated player waits for an opponent: broadcasts go in from the test's
 * server, and the checks read the panel, App::g_Table and the count of requests sent. The fixture
 * opens the lobby and SitDown joins a table through the quick join, so it must run before Room or
 * Seat is of use. These look the panel up afresh on each call, so they follow it as it closes.
 */
#include "shell/game_state.h"
#include "shell/lobby/wait_panel.h"
#include "support/lobby_rig.h"

using enum UMOInstruction;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class WaitingRoomTest : public LobbyRig {
protected:
    WaitingRoomTest() { OpenLobby({}); }

    // The join result ends with the user's own seat: 0 when seats[0] is kUserID, otherwise 1, so
    // {kRivalID, kUserID} makes the user a guest. A failed assertion returns from this helper
    // only, not from the test.
    void SitDown(PerSeat<int> seats) {
        const ServerTable table{
            .id = 3, .seats = seats, .bet = 500, .mode = 2, .isSuperChariot = true, .password = "2468"};
        TapNamed("Fast");
        TellText(JoinResult(kWaiting, table, seats[0] == kUserID ? 0 : 1));
        ASSERT_TRUE(Room() && !Scene()->IsSceneBusy());
    }

    static WaitPanel* Room() { return Find<WaitPanel>(); }
    static WaitPlayer* Seat(int seat) { return Field<QList<WaitPlayer*>>(Room(), "m_Player")[seat]; }
    static PerSeat<bool> Crowns() { return {IsShown(Seat(0), "m_Master"), IsShown(Seat(1), "m_Master")}; }
};

TEST_F(WaitingRoomTest, TheHolderSeesPlayersComeAndGoAndStartsOnce) {
    SitDown({kUserID, 0});
    // Seat 1 must stay empty through all three: an observer joins table 3, a player sits down at
    // another table, and the observer leaves again.
    Tell(LOBBY_BROADCAST_JOINTABLE, 3, kCarolID, kObserver, 0, 4);
    Tell(LOBBY_BROADCAST_JOINTABLE, 4, kCarolID, 1, 0, 4);
    Tell(LOBBY_BROADCAST_EXITTABLE, 3, kCarolID, kObserver, 0);
    EXPECT_THAT(Texts(Seat(1)), testing::IsEmpty());

    Tell(LOBBY_BROADCAST_JOINTABLE, 3, kRivalID, 1, 0, 4);
    SavePicture("WaitPanel");
    EXPECT_THAT(Texts(Room()), IsSupersetOf<QString>(
                                   {"3", "Tester", "Bob", "2468", "500 points", "Normal", "Hidden chain", "Allowed"}));
    EXPECT_EQ(Crowns(), (PerSeat<bool>{true, false}));
    EXPECT_EQ(std::pair(App::g_Table.iAID[1], App::g_Table.iRole[1]), std::pair(kRivalID, 4));

    Tell(LOBBY_BROADCAST_EXITTABLE, 3, kRivalID, 1, 0);
    // A join that names account -1 must not bring a player back into the seat.
    Tell(LOBBY_BROADCAST_JOINTABLE, 3, -1, 1, 0, 0);
    EXPECT_THAT(Texts(Seat(1)), testing::IsEmpty());
    EXPECT_EQ(App::g_Table.iAID[1], -1);

    TapNamed("Start");
    // Once the start is asked for, neither a second tap nor Back may send anything.
    TapNamed("Start");
    TapNamed("Back");
    EXPECT_EQ(Server().Count(LOBBY_BROADCAST_STARTGAMESESSION), 1);
    EXPECT_EQ(Server().Count(LOBBY_BROADCAST_EXITTABLE), 0);
}

TEST_F(WaitingRoomTest, AGuestWhoBecomesTheHolderMayStartButNeverSeesThePassword) {
    SitDown({kRivalID, kUserID});
    SavePicture("WaitPanelGuest");
    EXPECT_FALSE(FindNamed("Start"));

    Tell(LOBBY_BROADCAST_CHANGETABLEHOLDER, 3, kUserID);
    EXPECT_EQ(Crowns(), (PerSeat<bool>{false, true}));
    EXPECT_EQ(App::g_Table.iTableHolder, kUserID);
    // The join result did carry the password, so it must stay hidden even from a guest who now
    // holds the table.
    EXPECT_THAT(Texts(Room()), Not(Contains("2468")));
    TapNamed("Start");
    EXPECT_EQ(Server().Count(LOBBY_BROADCAST_STARTGAMESESSION), 1);
}

TEST_F(WaitingRoomTest, BackLeavesTheTableOnceAndKeepsTheLink) {
    // The reply is set up before Back asks for it, and names the user's own seat, 1.
    Server().Answer(LOBBY_BROADCAST_EXITTABLE, {UMOServer::Compose(LOBBY_BROADCAST_EXITTABLE, 3, kUserID, 1, 0)});
    SitDown({kRivalID, kUserID});
    Back();
    Back();
    Step(0.5);

    EXPECT_EQ(Server().Count(LOBBY_BROADCAST_EXITTABLE), 1);
    EXPECT_TRUE(!Room() && !Scene()->IsSceneBusy() && Server().IsConnected());
    EXPECT_FALSE(IsShown(Cell(3), "m_Mask"));
    // SitDown set a bet of 500, so zero shows that the table was reset.
    EXPECT_EQ(App::g_Table.iBet, 0);
}

TEST_F(WaitingRoomTest, ATableThatClosesTakesTheRoomWithItEvenWhileItSlidesIn) {
    SitDown({kRivalID, kUserID});
    Tell(LOBBY_BROADCAST_CLOSETABLE, 3);
    EXPECT_FALSE(Room() || Scene()->IsSceneBusy());
    EXPECT_EQ(App::g_Table.iBet, 0);

    TapNamed("Fast");
    // SitDown would insist on a finished room and an idle scene, so the join is sent by hand here
    // and the close follows directly.
    Server().SendText(JoinResult(kWaiting, {.id = 3, .seats = {kRivalID, kUserID}}, 1));
    Tell(LOBBY_BROADCAST_CLOSETABLE, 3);
    Step(0.3);
    EXPECT_FALSE(Room() || Scene()->IsSceneBusy());
}

}  // namespace
