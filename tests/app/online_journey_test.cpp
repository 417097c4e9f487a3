/*
 * Plays an online game against canned web and game server replies, once from registration to the
 * score and back, then once for each moment at which the connection may be cut. The fixture's
 * constructor plants the replies before anything is launched, and its helpers each carry the
 * program one stage further: server list, lobby, table, first turn, score. They build on the scene
 * the one before has left, so they must run in that order. Seat 0 is the player and seat 1 is Bob.
 */
#include "shell/lobby/wait_panel.h"
#include "support/lobby_rig.h"

namespace {

using enum AppInstruction;
using testing::Contains;
using testing::ElementsAre;
using UMOServer::Compose;

constexpr int kTable = 2;
/// Moves left until a draw.
constexpr int kLeft = 50;

Piece FaceUp(int id, int color, int character) { return {id, Piece::StateObverse, color, character}; }

/// The whole program, with no scene stubbed, from its launch on.
class OnlineJourneyTest : public LobbyRig {
protected:
    OnlineJourneyTest() {
        // Nothing here serves the first address; the second is the rig's own server, the one that
        // PickServer goes for by the name Server2.
        const Json servers = {{{"id", 4101}, {"url", "ws://127.0.0.1:1"}}, {{"id", 4102}, {"url", Server().URL()}}};
        Web().On("Server.php", WebReply::Ok(Json{{"server", servers}}));
        Web().On("Register.php", WebReply::Ok(R"({"account": "u77", "password": "pw77", "result_msg": "Welcome"})"));
        Web().On("Login.php",
                 WebReply::Ok(R"({"userid": 1001, "account": "u77", "loginkey": "key-77", "point": 25000})"));

        // Carol's table is the mark by which AwaitLobby knows that the lobby's tables are shown,
        // and not just its scene.
        ServeLobby({{.id = 1, .seats = {kCarolID, 0}}});
        const ServerTable own{.id = kTable, .seats = {kUserID, 0}};
        // Opening a table is answered with the table itself first, then with the player's place in
        // it, so the join finds a table that is already announced.
        Server().Answer(
            UMOInstruction::LOBBY_SINGLE_OPENSESSION,
            {Compose(UMOInstruction::LOBBY_BROADCAST_CREATETABLE, own.Record()), JoinResult(kWaiting, own, 0)});
        // The table's first instructions arrive while its scene is still loading.
        Server().Answer(UMOInstruction::LOBBY_BROADCAST_STARTGAMESESSION,
                        {Compose(UMOInstruction::LOBBY_BROADCAST_STARTGAMESESSION, kTable),
                         Compose(UMOInstruction::LOBBY_BROADCAST_ACTIVEGAMESCREEN),
                         Compose(GAME_SINGLE_STARTPROCESSINSTRUCTION), Compose(GAME_BROADCAST_GAMESTART),
                         Compose(GAME_BROADCAST_PIECEDATA), Compose(GAME_BROADCAST_DECIDEOFFENSESTART, 0)});
    }

    void RegisterAndLogIn() {
        Launch();
        AwaitScene("SceneWelcome");
        AwaitFree();
        TapNamed("Online");
        TapNamed("Register");
        Answer("UMOCommon:RegisterConfirm", true);
        CloseMessage("Welcome");
        AwaitFree();
        TapNamed("Login");
        AwaitScene("SceneSelect");
    }

    void PickServer() {
        AwaitFree();
        // The list may be open already, and then Online needs no tap.
        if (!FindNamed("Server2")) TapNamed("Online");
        Tap(FindNamed("Server2"));
        ASSERT_TRUE(Until([this] { return Server().IsConnected(); }));
    }

    void AwaitLobby() {
        AwaitScene("SceneLobby");
        ASSERT_TRUE(Until([] { return Shows("Carol"); }));
    }

    void OpenTable() {
        TapNamed("Open");
        TapNamed("OK");
        ASSERT_TRUE(Find<WaitPanel>());
        // Bob takes seat 1 by the server's word alone; the planted replies seat only the player.
        Tell(UMOInstruction::LOBBY_BROADCAST_JOINTABLE, kTable, kRivalID, 1, 0, 3);
    }

    /// Up to the player's first turn.
    void StartGame() {
        TapNamed("Start");
        AwaitScene("SceneGame");
        Settle();
        Step(0.3);
        // The last of the instructions planted for the start asks for this choice, so the tap must
        // come before the server's result below.
        TapNamed("General");
        Deliver(GAME_BROADCAST_DECIDEOFFENSEFINISH, Force::General, Force::Chariot, 0);
        Deliver(GAME_BROADCAST_CHANGETABLESTATE, ChessGameTable::State::Play);
        Deliver(GAME_BROADCAST_TOKEN, 0);
        ASSERT_TRUE(Table()->IsMyTurn());
    }

    /// The player turns up a chariot and takes the horse that Bob turns up beside it, and Bob gives up.
    void PlayToTheScore() {
        const DCPoint mine{1, 3};
        const DCPoint his{1, 4};
        // One tap turns up a face-down piece. Taking needs two, on the player's own piece and then
        // on its target.
        TapSquare(mine);
        Settle();
        Deliver(GAME_BROADCAST_DECIDECOLOR, Piece::ColorRed, Piece::ColorBlack);
        Deliver(GAME_BROADCAST_PLAY, 0, DCAction::Open, mine, 0, kLeft, kLeft,
                FaceUp(20, Piece::ColorRed, Piece::CharacterChariot));
        Deliver(GAME_BROADCAST_TOKEN, 1);
        Deliver(GAME_BROADCAST_PLAY, 1, DCAction::Open, his, 0, kLeft, kLeft,
                FaceUp(4, Piece::ColorBlack, Piece::CharacterHorse));
        Deliver(GAME_BROADCAST_TOKEN, 0);
        TapSquare(mine);
        TapSquare(his);
        Deliver(GAME_BROADCAST_PLAY, 0, DCAction::Eat, mine, his, kLeft, kLeft);
        // Only what the program sent is counted, so Bob's move is not among these. Each holds the
        // seat, the action, the square it starts from and the target: {1, 3} goes out as 19 and
        // {1, 4} as 20, with 0 as the target where a piece is only turned up.
        EXPECT_THAT(Server().Received(GAME_BROADCAST_PLAY),
                    ElementsAre(ElementsAre("0", "0", "19", "0"), ElementsAre("0", "2", "19", "20")));
        EXPECT_EQ(ShownAt(his), "piece/red_chariot");

        Deliver(GAME_BROADCAST_REQUESTLOSE, 1);
        Deliver(GAME_BROADCAST_CHANGETABLESTATE, ChessGameTable::State::Score);
        Deliver(GAME_BROADCAST_GAMEFINISH, false, 0);
        Deliver(GAME_BROADCAST_SCORE, false, 0, 100, 0, 5, 105, 0, -100, 0, -5, -105, 0);
        ASSERT_EQ(Table()->State(), GameState::Score);
    }
};

TEST_F(OnlineJourneyTest, FromRegisteringToTheScoreAndBack) {
    RegisterAndLogIn();
    // The password comes from the reply to Register.php; the test types none.
    EXPECT_EQ(Web().Last("Login.php")["pw"], "pw77");
    PickServer();
    AwaitLobby();
    // The user id and key are those that Login.php gave, so this ties the web login to the game
    // server's.
    EXPECT_EQ(Server().Last(UMOInstruction::GLOBAL_SINGLE_LOGIN).mid(3), QStringList({"1001", "key-77"}));
    EXPECT_TRUE(Shows("Experts' Hall") && Shows("u77"));

    Tell(UMOInstruction::LOBBY_BROADCAST_CREATETABLE, ServerTable{.id = 4, .seats = {kRivalID, 0}}.Record());
    EXPECT_THAT(Texts(Cell(4)), Contains("Bob"));
    Tell(UMOInstruction::LOBBY_BROADCAST_CLOSETABLE, 4);

    OpenTable();
    StartGame();
    EXPECT_TRUE(Shows("u77") && Shows("Bob"));
    PlayToTheScore();

    TapNamed("Leave");
    Answer("Text:GameConfirmExit3", true);
    AwaitLobby();
    EXPECT_EQ(Server().Count(GAME_BROADCAST_EXITTABLE), 1);

    TapNamed("Back");
    AwaitScene("SceneSelect");
    AwaitFree();
    EXPECT_FALSE(Server().IsConnected());
    // Lobby, game and the way back all shared one connection; a second one would mean that a scene
    // change had dropped the link.
    EXPECT_EQ(Server().ConnectionCount(), 1);
}

// The order is that of the journey, and GoOnTo compares the values with <, so a new moment must
// stand where it happens.
enum class Moment {
    Handshake,
    LoadingLobby,
    Lobby,
    DialogOpen,
    AwaitingSeat,
    WaitingRoom,
    LoadingGame,
    MidMove,
    ScoreBoard
};

class LinkCutTest : public OnlineJourneyTest, public testing::WithParamInterface<Moment> {
protected:
    // Returns while the scene change is still under way, so that the cut falls within it.
    void AwaitLoading() {
        ASSERT_TRUE(Until([] { return Navigator::Instance().IsChanging(); }));
    }

    // Goes through the stages in order and leaves at the one asked for. WaitingRoom, for example,
    // passes the first two returns, opens the table, and leaves at the third, before the game
    // starts.
    void GoOnTo(Moment moment) {
        using enum Moment;
        // The stall must be in place before the program connects. The connection itself still
        // counts as made, which PickServer waits for.
        if (moment == Handshake) Server().Stall();
        PickServer();
        if (moment == LoadingLobby) AwaitLoading();
        if (moment < Lobby) return;

        AwaitLobby();
        if (moment == DialogOpen) TapNamed("Open");
        if (moment == AwaitingSeat) TapNamed("Fast");
        if (moment < WaitingRoom) return;

        OpenTable();
        if (moment == LoadingGame) {
            Tap(FindNamed("Start"));
            AwaitLoading();
        }
        if (moment < MidMove) return;

        StartGame();
        if (moment == ScoreBoard) return PlayToTheScore();
        Server().Send(GAME_BROADCAST_PLAY, 0, DCAction::Open, 0, 0, kLeft, kLeft, FaceUp(0, Piece::ColorBlack, 0));
        Server().Send(GAME_BROADCAST_TOKEN, 1);
        // The link must be cut while the table holds its instructions back, with the move begun.
        ASSERT_TRUE(Until([] { return Table()->IsGameInstructionPaused; }));
    }
};

TEST_P(LinkCutTest, LeavesThePlayerInServerSelectionFreeToPlayAgain) {
    GoToSelect(true);
    GoOnTo(GetParam());
    ASSERT_TRUE(Server().IsConnected());
    Server().Drop();
    // Lifts the stall of the Handshake case, as the second connection needs a server that answers.
    Server().Resume();
    Step(3);
    ASSERT_EQ(SceneName(), "SceneSelect");
    ASSERT_FALSE(Scene()->IsSceneBusy());

    // Nothing of the lost game may be left over for the next one.
    PickServer();
    AwaitLobby();
    OpenTable();
    StartGame();
    // After MidMove or ScoreBoard, squares had been turned up in the lost game; one kept from it
    // would show here as something other than a back.
    EXPECT_EQ(ShownBoard(), QStringList(kSquareCount, "piece/back"));
    // One connection was cut and one was made by the second PickServer, so the program made no
    // attempt of its own that got through.
    EXPECT_EQ(Server().ConnectionCount(), 2);
}

std::string NameOf(const testing::TestParamInfo<Moment>& moment) {
    // The index is the place in the Values list below, not the enum's value, so both lists must
    // keep the same order: index 7 is MidMove in each.
    return std::array{"Handshake",   "LoadingLobby", "Lobby",   "DialogOpen", "AwaitingSeat",
                      "WaitingRoom", "LoadingGame",  "MidMove", "ScoreBoard"}[moment.index];
}

INSTANTIATE_TEST_SUITE_P(At, LinkCutTest,
                         testing::Values(Moment::Handshake, Moment::LoadingLobby, Moment::Lobby, Moment::DialogOpen,
                                         Moment::AwaitingSeat, Moment::WaitingRoom, Moment::LoadingGame,
                                         Moment::MidMove, Moment::ScoreBoard),
                         NameOf);

}  // namespace
