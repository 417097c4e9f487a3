/*
 * Checks that the lobby's list mirrors what the server says about its tables. A test opens the
 * lobby with a listing, sends broadcasts and then reads the texts and icons of the cells.
 * Instructions wait in a queue from which the lobby takes one per tick, and Tell is used where the
 * effect must be visible before the next check. Malformed instructions, hostile-looking names, a
 * very long list and a pending fatal error are covered as well.
 */
#include "platform/link/instruction_queues.h"
#include "platform/link/server_list.h"
#include "platform/settings.h"
#include "scenes/lobby/lobby_content.h"
#include "shell/game_state.h"
#include "shell/lobby/app_lobby_content.h"
#include "shell/lobby/session_fields.h"
#include "support/lobby_rig.h"

using enum UMOInstruction;
using testing::AllOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

using TableListTest = LobbyRig;

SessionData* Session(int tid) { return AppLobbyContent::Instance->Session(tid); }

TEST(TableStyle, FollowsTheAllowedBetsFromTheSecondOn) {
    const QList<int> bets{0, 100, 500, 1000, 5000, 10000};
    // The style is the index of the first allowed bet, from index 1 on, that is at least the
    // table's bet. 300 stops at 500, which gives 2, and 6000 stops at 10000, which gives 5. If no
    // bet is high enough, as with 200 in {0, 100}, the style is 5.
    for (const auto& [bet, style] : {std::pair{0, 1}, {100, 1}, {300, 2}, {5000, 4}, {6000, 5}}) {
        EXPECT_EQ(EvalTableStyle(bet, bets), style) << bet;
    }
    EXPECT_EQ(EvalTableStyle(200, {0, 100}), 5);
    EXPECT_EQ(EvalTableStyle(0, {}), 5);
}

TEST_F(TableListTest, ShowsTheListing) {
    OpenLobby(
        {{.id = 1, .seats = {kRivalID, kCarolID}, .bet = 500, .isSuperChariot = true, .note = "Best of\n three"},
         {.id = 2, .seats = {kCarolID, -1}, .bet = 0, .speed = 2, .mode = 1, .isObservable = false, .password = "42"},
         {.id = 4,
          .seats = {777, kRivalID},
          .bet = 10000,
          .speed = 0,
          .mode = 2,
          .isLocked = true,
          .isShowPrisoner = true,
          .note = "Friendly games all evening long, newcomers welcome, no rush at all"},
         {.id = 5, .seats = {-1, 0}, .isLocked = true, .password = "1", .note = "stale"},
         {.id = 9, .seats = {kRivalID, 0}}});
    SavePicture("SceneLobby");

    EXPECT_TRUE(Shows("Text:LobbyTitle4101"));
    EXPECT_TRUE(Shows("Alice") && Shows("24000"));
    EXPECT_THAT(Texts(Cell(1)),
                IsSupersetOf<QString>({"1", "Bob", "Carol", "500 points", "Normal", "Classic", "Best of three"}));
    EXPECT_THAT(Texts(Cell(2)), IsSupersetOf<QString>({"Carol", "No stake", "Fast", "Open chain", "Off"}));
    // Table 5 is listed as locked, with a password and a note, but only the computer sits there.
    // Its cell must read like the untouched cell 3 apart from the number.
    EXPECT_EQ(Texts(Cell(5)), Texts(Cell(3)).replaceInStrings("3", "5")) << "the computer alone leaves a table free";
    for (int tid = 1; tid <= 5; ++tid) {
        // Table 5 shows neither the lock nor the mask, although the listing gives it a password
        // and a locked state.
        EXPECT_EQ(IsShown(Cell(tid), "m_Lock"), tid == 2) << tid;
        EXPECT_EQ(IsShown(Cell(tid), "m_Mask"), tid == 4) << tid;
    }
    // The listing names table 9, yet no session is kept for it.
    EXPECT_EQ(Session(9), nullptr);
    EXPECT_TRUE(UMO::GetBool("DefaultSuperChariot"));
    EXPECT_EQ(UMO::GetInt("DefaultRound"), 10);
}

TEST_F(TableListTest, FollowsATableFromOpeningToClosing) {
    OpenLobby({});
    Tell(LOBBY_BROADCAST_CREATETABLE, ServerTable{.id = 3, .seats = {kRivalID, 0}}.Record());
    // The value after the player's ID is the role: 2 is an observer and 1 a player.
    Tell(LOBBY_BROADCAST_JOINTABLE, 3, kCarolID, 2, 0, 4);
    EXPECT_THAT(Texts(Cell(3)), AllOf(Contains("Bob"), Not(Contains("Carol")))) << "an observer has no seat";

    Tell(LOBBY_BROADCAST_JOINTABLE, 3, kCarolID, 1, 0, 4);
    // Carol came in twice, first to observe and then to play. This exit leaves her in her seat, as
    // the cell below still shows her, while the same instruction removes Bob later on.
    Tell(LOBBY_BROADCAST_EXITTABLE, 3, kCarolID, 0, 0);
    Tell(LOBBY_BROADCAST_UPDATESESSIONDATA, 3, false, true, true, 2, 1000, 0, "", "", "", 5);
    Tell(LOBBY_BROADCAST_UPDATESESSIONSTRING, 3, "77", "Welcome");
    EXPECT_THAT(Texts(Cell(3)),
                IsSupersetOf<QString>({"Bob", "Carol", "1000 points", "Slow", "Hidden chain", "Welcome"}));
    EXPECT_TRUE(IsShown(Cell(3), "m_Lock"));
    EXPECT_EQ(Session(3)->iTableStyle, 3);

    Tell(LOBBY_BROADCAST_STARTGAMESESSION, 3);
    EXPECT_TRUE(IsShown(Cell(3), "m_Mask"));
    // Starting the game locked the table, and unlocking it lifts the mask again.
    Tell(LOBBY_BROADCAST_UPDATESESSIONLOCK, 3, 4, false);
    EXPECT_FALSE(IsShown(Cell(3), "m_Mask"));

    Tell(LOBBY_BROADCAST_EXITTABLE, 3, kRivalID, 0, 0);
    EXPECT_THAT(Texts(Cell(3)), Not(Contains("Bob")));
    Tell(LOBBY_BROADCAST_CLOSETABLE, 3);
    EXPECT_TRUE(IsShown(Cell(3), "m_Tap2Join"));

    Tell(GLOBAL_BROADCAST_UPDATEPOINT, kUserID, 1234);
    EXPECT_TRUE(Shows("1234"));
}

TEST_F(TableListTest, ABadInstructionChangesNothingAndTheNextOneIsHandled) {
    AllowWarning("Dropped instruction");
    AllowWarning("Instruction 2005 failed");
    OpenLobby({{.id = 1, .seats = {kRivalID, 0}}});
    const QStringList before = Texts(Cell(1));
    // The lock update sent further down runs into this exception. It must end that one instruction
    // and not the handling of those that follow.
    Find<LobbyContent>()->OnUpdateSessionLock = [](const QString&) { throw std::runtime_error("broken hook"); };

    TellText(Listing({}, -1));
    // One table above the largest count accepted, as -1 is one below the smallest.
    TellText(Listing({}, 100'001));
    Tell(LOBBY_SINGLE_ENUMLOBBY, 3);
    Tell(LOBBY_BROADCAST_CREATETABLE, std::tuple(1, "", 0, kCarolID));
    // Breaks off after the bet. The fields have to be checked before the first is applied, or the
    // cell would show 5000 points.
    Tell(LOBBY_BROADCAST_UPDATESESSIONDATA, 1, false, false, false, 2, 5000);
    Tell(LOBBY_BROADCAST_CLOSETABLE);
    Tell(LOBBY_BROADCAST_UPDATESESSIONLOCK, 1, 0, true);
    for (const int tid : {-1, 0, 9}) Tell(LOBBY_BROADCAST_JOINTABLE, tid, kCarolID, 1, 0, 4);
    Tell(LOBBY_BROADCAST_JOINTABLE, 1, kCarolID, -1, 0, 4);
    Tell(LOBBY_WAIT_BROADCAST_UPDATENEARIP, 1);
    EXPECT_EQ(Texts(Cell(1)), before);

    // An unknown speed and mode do not make a table unusable: it is still listed, and this shows
    // that the queue survived everything above.
    Tell(LOBBY_BROADCAST_CREATETABLE, ServerTable{.seats = {kCarolID, 0}, .speed = 9, .mode = -4}.Record());
    EXPECT_THAT(Texts(Cell(1)), Contains("Carol"));
}

TEST_F(TableListTest, DropsWhatCameBeforeItAndTakesOneInstructionATick) {
    ConnectToServer();
    // Arrives before the lobby is open. Were it kept, it would take the player to the game scene,
    // which the check on the scene's name rules out.
    Server().Send(LOBBY_BROADCAST_ACTIVEGAMESCREEN);
    OpenLobby({});

    for (int each = 0; each < 20; ++each) Server().Send(LOBBY_BROADCAST_CLOSETABLE, 1);
    Step(0.6);
    // Of twenty instructions, eight to ten are gone after 0.6 seconds. An empty pool would mean
    // that they were all taken in one go.
    EXPECT_THAT(UMOServer::InstructionPoolLobby.size(), AllOf(testing::Ge(10), testing::Le(12)));
    EXPECT_EQ(SceneName(), "SceneLobby");

    Tell(SPECIAL_SINGLE_KEEPALIVE);
    EXPECT_GE(Server().Count(SPECIAL_SINGLE_KEEPALIVE), 1);
}

TEST_F(TableListTest, NamesAndNotesAreShownAsTheyAre) {
    const QString name = "<u>Eve</u><img src=x>";
    const QString note = "langkey:UMOCommon:OK";
    OpenLobby({});
    Tell(GLOBAL_BROADCAST_PLAYERIN, FakeGameServer::Record({name, 666, 0, 1, 1}));
    Tell(LOBBY_BROADCAST_CREATETABLE, ServerTable{.seats = {666, 0}, .note = note}.Record());
    // Neither the markup in the name nor the language key in the note may be interpreted, since
    // players type both.
    EXPECT_THAT(Texts(Cell(1)), IsSupersetOf({name, note}));

    Tap(FindNamed("Note"));
    CloseMessage(note);
    // Tapping the note opens its full text and must not count as a tap on the table.
    EXPECT_EQ(Server().Count(LOBBY_SINGLE_JOINSESSION), 0);
}

TEST_F(TableListTest, FiveThousandTablesKeepAScreenfulOfCells) {
    QList<ServerTable> tables;
    for (int tid = 1; tid <= 5000; ++tid) tables += {.id = tid, .seats = {kRivalID, 0}};
    OpenLobby(tables, 5000);

    const QPointF middle = Find<SessionTable>()->View()->ScreenRect().center();
    // Both ends are 100 to the left of the middle, so each swipe is a straight vertical drag of
    // 400.
    for (int swipe = 0; swipe < 6; ++swipe) Drag(middle - QPointF(100, 200), middle + QPointF(-100, 200));
    Step(3);
    // The first cell has been given up after scrolling away. Cells are reused, so no more than 16
    // exist for the 5000 tables.
    EXPECT_EQ(Find<SessionTable>()->Table()->CellAt(0), nullptr);
    EXPECT_LE(Find<SessionTable>()->View()->GetAllInChildren<SessionCell>().size(), 16);
    // A drag that starts on a cell must not join its table.
    EXPECT_EQ(Server().Count(LOBBY_SINGLE_JOINSESSION), 0);
}

TEST_F(TableListTest, AnUnknownServerGetsTheGeneralTitleAndAFatalErrorIsToldFirstUntilBackClosesIt) {
    ServeLobby({});
    ConnectToServer();
    // Set after connecting and before the lobby opens, because the lobby reads the server and the
    // pending error as it starts.
    UMO::g_iServerID = 77;
    App::g_iGameFatalError = 1;
    OpenLobby({{.seats = {kRivalID, 0}}});
    EXPECT_TRUE(Shows("Text:LobbyTitle") && Shows("Bob"));
    // The table is already listed behind the message, but the lobby stays busy and does not start
    // until the message is closed.
    EXPECT_TRUE(Scene()->IsSceneBusy() && !Scene()->IsSceneStarted());

    // The lobby has not started while it asks, and a key must still close what a tap would.
    ASSERT_TRUE(Shows("Text:GameFatalError"));
    Back();
    Back();
    AwaitFree();
    EXPECT_FALSE(Shows("Text:GameFatalError"));
    // Closing the message clears the error, so the next visit to the lobby does not tell it again.
    EXPECT_EQ(App::g_iGameFatalError, 0);
    EXPECT_TRUE(Server().IsConnected()) << "the second press came while the message closed, and is no logout";
}

}  // namespace
