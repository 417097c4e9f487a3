/*
 * Plays the server's part at an online table and checks both what the client shows and what it
 * sends back. Most tests open the table, deliver a snapshot that puts a small fixed position on
 * the board, and hand the turn over with a token; taps then become requests, and the pieces move
 * when the matching broadcast is delivered. Deliver and DeliverText are for instructions that
 * should have taken effect before the next check, while Server().Send followed by a short Step
 * catches the table in the middle of an animation. Many panels are looked up by seat, where 0 is
 * the own side, and not by the position that the instructions carry.
 */
#include <gmock/gmock.h>

#include "engine/view/texture_node.h"
#include "platform/settings.h"
#include "shell/game_state.h"
#include "support/layout_faults.h"
#include "support/table_rig.h"

namespace {

using enum AppInstruction;
using testing::ElementsAre;

constexpr Piece Black(int id, int character) { return {id, Piece::StateObverse, Piece::ColorBlack, character}; }
constexpr Piece Red(int id, int character) { return {id, Piece::StateObverse, Piece::ColorRed, character}; }

// Position 1 plays red. Its guard stands between a face-down piece and two black horses in a row.
constexpr DCPoint kHidden{2, 2};
// In a request a point is 16 times its first number plus its second: kGuard is 2 * 16 + 3 = 35,
// kHorse is 36 and kFree is 51. The expected requests below are written in these numbers.
constexpr DCPoint kGuard{2, 3};
constexpr DCPoint kHorse{2, 4};
constexpr DCPoint kNextHorse{2, 5};
constexpr DCPoint kGeneral{1, 3};
constexpr DCPoint kFree{3, 3};
constexpr DCPoint kRedSoldier{0, 7};

// The fixture's position is the same for all snapshots, so a test can name squares by what stands
// on them at the start. The names stay with the squares: once the guard has captured the horse, it
// stands on kHorse.
class OnlineTableTest : public TableRig {
protected:
    /// The fields of a snapshot, for a test to change.
    static QStringList SnapshotFields() {
        // "-1" is an empty square and "-2" a face-down piece. Six squares are filled below, a
        // number that the first test relies on.
        QStringList board(kSquareCount, "-1");
        board[kHidden.Index()] = "-2";
        board[kGuard.Index()] = Red(29, Piece::CharacterGuard).ToString();
        board[kRedSoldier.Index()] = Red(16, Piece::CharacterSoldier).ToString();
        board[kHorse.Index()] = Black(7, Piece::CharacterHorse).ToString();
        board[kNextHorse.Index()] = Black(8, Piece::CharacterHorse).ToString();
        board[kGeneral.Index()] = Black(15, Piece::CharacterGeneral).ToString();

        // Fields that no test looks at stay "0". Field 0 is the bet and field 4 the board. Field
        // 11 holds the captured red pieces, here the general and one that was never revealed, and
        // field 12 the captured black ones. Fields 17 and 18 are the squares where positions 0 and
        // 1 last played, with "-1" for none.
        QStringList fields(21, "0");
        fields[0] = "750";
        fields[1] = "4";
        fields[4] = board.join(Separator::kItem);
        fields[11] = Red(31, Piece::CharacterGeneral).ToString() + Separator::kItem + Piece().ToString();
        fields[12] = "";
        fields[16] = "1";
        fields[17] = kHorse.ToString();
        fields[18] = "-1";
        fields[19] = "9";
        fields[20] = "11";
        return fields;
    }
    static QString Text(AppInstruction code, const QStringList& fields) {
        return UMOServer::Compose(code) + Separator::kPayload + fields.join(Separator::kField);
    }
    // Sends a text as it stands, so that a test can deliver a snapshot or an instruction that is
    // malformed on purpose.
    void DeliverText(const QString& text) {
        Server().SendText(text);
        Settle();
    }
    // The snapshot gives nobody the turn. A test that wants to play has to deliver a token as
    // well, as JoinAtMyTurn does.
    void JoinGame(int position = 1, GameMode mode = GameMode::Normal) {
        OpenOnline(position, mode);
        DeliverText(Text(GAME_SINGLE_CURRENTGAMESTATE, SnapshotFields()));
    }
    void JoinAtMyTurn(GameMode mode = GameMode::Normal) {
        JoinGame(1, mode);
        Deliver(GAME_BROADCAST_TOKEN, 1);
    }
    // Broadcasts an action as the server would, for either position. The tests also use it for the
    // own moves, since a tap alone changes nothing on the board.
    void Act(int position, DCAction action, DCPoint source, DCPoint target, int quietMoves = 50) {
        Deliver(GAME_BROADCAST_PLAY, position, action, source, target, quietMoves, 10);
    }
    // Leaves the guard on kHorse with the turn still open: the taps send the capture, the first
    // broadcast carries it out, and the second offers to go on capturing, with kNextHorse as the
    // neighbour in reach.
    void StartChain() {
        JoinAtMyTurn(GameMode::ObverseContinuousEat);
        TapSquare(kGuard);
        TapSquare(kHorse);
        Act(1, DCAction::Eat, kGuard, kHorse);
        Deliver(GAME_BROADCAST_CONTINUOUSEAT, 1, DCAction::Eat, kGuard, kHorse, 50, 10, true);
    }
    static QString Clock() { return View<Label>("m_Countdown")->Text(); }
    static bool HasHints() { return std::ranges::count(ShownHints(), BoardInfo::None) != kSquareCount; }
    // Goes by position and not by seat: at the start the mark is on the black horse of position 0,
    // though that player sits on the far side.
    static bool IsMarked(int position) {
        return Field<Picture*>(View<LastPiece>("m_LastPiece", position), "m_Image")->isVisible();
    }
};

TEST_F(OnlineTableTest, ASnapshotShowsTheGameFromTheOwnSide) {
    JoinGame();
    EXPECT_EQ(ShownAt(kHidden), "piece/back");
    EXPECT_EQ(ShownAt(kGuard), "piece/red_guard");
    EXPECT_EQ(ShownBoard().count(""), kSquareCount - 6);
    EXPECT_EQ(View<Label>("m_Nickname", 0)->Text(), "Alice");
    EXPECT_EQ(View<Label>("m_Nickname", 1)->Text(), "Bob");
    // The far seat's prison holds what that player captured, so these are own pieces, and it is
    // the own life at seat 0 that they cost.
    EXPECT_THAT(ShownPrison(1), ElementsAre("piece/red_general", "piece/back"));
    EXPECT_DOUBLE_EQ(ShownLife(0), 0.83) << "an unrevealed prisoner costs no life";
    EXPECT_DOUBLE_EQ(ShownLife(1), 1);
    EXPECT_EQ(ShownNumber(View<Label>("m_Bet")), 750);
    EXPECT_TRUE(IsMarked(0));
    EXPECT_FALSE(IsMarked(1));
    EXPECT_TRUE(View<Label>("m_ToContinuousMoveLimit")->isVisible());
    EXPECT_FALSE(View<Label>("m_ToSameTargetLimit")->isVisible());
    EXPECT_FALSE(Shows("Text:GameWaitOther"));
    EXPECT_FALSE(Table()->IsMyTurn());

    Act(1, DCAction::Eat, kGuard, kHorse);
    EXPECT_THAT(ShownPrison(0), ElementsAre("piece/black_horse"));
    EXPECT_FALSE(IsMarked(0)) << "its piece was captured";
    EXPECT_TRUE(IsMarked(1));
}

TEST_F(OnlineTableTest, ALifeBelowTheDeadlineTurnsRedAndAFullPrisonColumnStartsTheNext) {
    OpenOnline(1);
    const auto lifeArtAfterLosing = [this](const QList<int>& characters) {
        QStringList prisoners;
        for (const int character : characters) prisoners += Red(16, character).ToString();
        QStringList fields = SnapshotFields();
        fields[11] = prisoners.join(Separator::kItem);
        DeliverText(Text(GAME_SINGLE_CURRENTGAMESTATE, fields));
        return Field<Picture*>(View<Life>("m_Life", 0), "m_Life")->GetSprite().Key();
    };
    // Worth 70 and 71.
    EXPECT_EQ(lifeArtAfterLosing({6, 5, 5, 1, 1, 0}), "table/life");
    // Besides crossing the limit by one point, this list has nine prisoners, which the check of
    // the columns below needs.
    EXPECT_EQ(lifeArtAfterLosing({6, 5, 5, 1, 4, 2, 0, 0, 0}), "table/life_dying");

    const auto prisoners = View<Node>("m_PrisonRT", 1)->GetAllInChildren<PieceImage>();
    ASSERT_EQ(prisoners.size(), 9);
    // The eighth prisoner is at the foot of the first column and the ninth at the head of the
    // next: 49 further right, and higher by 399, which is seven steps of 57.
    EXPECT_EQ(prisoners[7]->View()->AnchoredPosition(), QPointF(-17.5, -198));
    EXPECT_EQ(prisoners[8]->View()->AnchoredPosition(), QPointF(31.5, 201));
}

TEST_F(OnlineTableTest, TapsSelectHintAndSendOneRequest) {
    JoinAtMyTurn();
    TapSquare(kHorse);
    EXPECT_FALSE(HasHints());
    // A selection ends with a second tap on the piece itself or with a tap on a face-down piece.
    for (const DCPoint cancelling : {kGuard, kHidden}) {
        TapSquare(kGuard);
        EXPECT_TRUE(HasHints());
        TapSquare(cancelling);
        EXPECT_FALSE(HasHints());
    }
    // Tapping another own piece moves the selection there without a tap to cancel the first.
    TapSquare(kRedSoldier);
    TapSquare(kGuard);
    EXPECT_EQ(ShownHints()[kHorse], BoardInfo::CanEat);
    EXPECT_EQ(ShownHints()[kFree], BoardInfo::CanMove);
    Deliver(GAME_INSTANT_BROADCAST_CHATMESSAGE, 0, "Watch out for my cannon!");
    Step(0.3);
    EXPECT_EQ(LayoutFaults(), QStringList());
    SavePicture("SceneGameOnline");

    // A general that the guard can't capture, a square out of reach, and a point between two
    // squares. None of them sends a request or drops the selection, for the next tap on kFree
    // still makes the guard's move.
    TapSquare(kGeneral);
    TapSquare({0, 0});
    TapAt((ScreenPoint(kGuard) + ScreenPoint(kHorse)) / 2);
    EXPECT_TRUE(Table()->IsMyTurn());

    TapSquare(kFree);
    // Would open a piece if the turn were still on. The single request below shows that the turn
    // ended with the tap on kFree, before any answer came.
    TapSquare(kHidden);
    Settle();
    EXPECT_THAT(Server().Received(GAME_BROADCAST_PLAY), ElementsAre(QStringList{"1", "1", "35", "51"}));
    EXPECT_EQ(ShownAt(kGuard), "piece/red_guard") << "only the server's answer moves a piece";
    EXPECT_EQ(Clock(), "--");
}

TEST_F(OnlineTableTest, TheLastStepOfAnEndlessChaseIsBlocked) {
    ConnectToServer();
    UMO::SetInt("SameTargetLimit", 3);
    JoinGame();
    DCPoint hunter = kGuard;
    DCPoint prey = kHorse;
    // std::exchange passes on the old square as the source and stores the new one, so prey and
    // hunter keep track of their pieces.
    const auto flee = [&](DCPoint to) { Act(0, DCAction::Move, std::exchange(prey, to), to); };
    const auto follow = [&](DCPoint to) { Act(1, DCAction::Move, std::exchange(hunter, to), to); };
    // Each round ends where it began: the horse goes from (2,4) to (3,4) and back, and the guard
    // from (2,3) to (3,3) and back, threatening it each time.
    for (int round = 0; round < 2; ++round) {
        flee({3, 4});
        follow({3, 3});
        flee({2, 4});
        follow({2, 3});
    }
    flee({3, 4});
    Deliver(GAME_BROADCAST_TOKEN, 1);
    TapSquare(hunter);
    // With the horse on (3,4) again, a step to (3,3) would repeat the threat once too often. The
    // hint says so in advance, and a tap there keeps the turn and sends nothing.
    EXPECT_EQ(ShownHints()[kFree], BoardInfo::CannotMove);
    TapSquare(kFree);
    EXPECT_TRUE(Table()->IsMyTurn());
}

// Two people on one device: the referee hands the own seat to the next player before the table plays a move back.
TEST_F(OnlineTableTest, EitherPersonOnOneDeviceIsWarnedOfAnEndlessChase) {
    ConnectToServer();
    UMO::SetInt("SameTargetLimit", 3);
    JoinGame();
    App::g_isBattle = true;
    DCPoint hunter = kGuard;
    DCPoint prey = kHorse;
    const auto act = [&](int position, DCPoint& piece, DCPoint to) {
        UMO::g_iPosition = 1 - position;
        Act(position, DCAction::Move, std::exchange(piece, to), to);
    };
    for (int round = 0; round < 2; ++round) {
        act(0, prey, {3, 4});
        act(1, hunter, {3, 3});
        act(0, prey, {2, 4});
        act(1, hunter, {2, 3});
    }
    // Leaves g_iPosition at 1, so the token that follows is for the own seat.
    act(0, prey, {3, 4});
    Deliver(GAME_BROADCAST_TOKEN, 1);
    TapSquare(hunter);
    EXPECT_EQ(ShownHints()[kFree], BoardInfo::CannotMove);
}

TEST_F(OnlineTableTest, AChainOffersOnlyCapturesUntilItIsQuit) {
    StartChain();
    // The capture that starts a chain already goes out under the chain's own instruction and not
    // as a GAME_BROADCAST_PLAY.
    EXPECT_EQ(Server().Last(GAME_BROADCAST_CONTINUOUSEAT), (QStringList{"1", "2", "35", "36"}));
    EXPECT_EQ(Clock(), "8");
    // Not even a tap on the capturing piece, now on kHorse, ends the selection. The next horse
    // remains the one square with a hint.
    for (const DCPoint ignored : {kGuard, kHorse, kRedSoldier, kHidden}) TapSquare(ignored);
    EXPECT_EQ(std::ranges::count(ShownHints(), BoardInfo::None), kSquareCount - 1);
    EXPECT_EQ(ShownHints()[kNextHorse], BoardInfo::CanEat);

    Tap(FindNamed("QuitEat"));
    // The second tap comes before any answer and must not send a second request.
    Tap(FindNamed("QuitEat"));
    Settle();
    EXPECT_THAT(Server().Received(GAME_BROADCAST_QUITEAT), ElementsAre(QStringList{"1"}));
    EXPECT_FALSE(HasHints());

    // The other player's chain gives this one no turn.
    Deliver(GAME_BROADCAST_CONTINUOUSEAT, 0, DCAction::Eat, kHorse, kGeneral, 50, 10, true);
    EXPECT_FALSE(Table()->IsMyTurn() || HasHints());
    // One more than before the other player's chain arrived, so the client answers that one with a
    // quit too, though it has no turn in it.
    EXPECT_EQ(Server().Count(GAME_BROADCAST_QUITEAT), 2);
}

TEST_F(OnlineTableTest, AChainThatTheServerTookOverDoesNotBindTheNextTurn) {
    StartChain();
    // Switching automatic play on hands the running chain to the server, and the second tap takes
    // the control back for later turns.
    Tap(FindNamed("Auto"));
    Step(0.5);
    Tap(FindNamed("Auto"));
    Deliver(GAME_BROADCAST_TOKEN, 1);
    TapSquare(kHorse);
    TapSquare(kGuard);
    Settle();
    // A plain step from kHorse back to kGuard. A chain still in force would have allowed captures
    // alone.
    EXPECT_EQ(Server().Last(GAME_BROADCAST_PLAY), (QStringList{"1", "1", "36", "35"}));
}

TEST_F(OnlineTableTest, ATurnRunsOutIntoThinkingTimeAndThenIntoAPunishment) {
    JoinGame();
    App::g_Table.iAutoPlayTime = 3;
    App::g_Table.iThinkingTime = 5;
    Deliver(GAME_BROADCAST_TOKEN, 1);
    EXPECT_EQ(Clock(), "3");
    Step(2.5);
    // Half a second is left of the 3, and the clock rounds it up.
    EXPECT_EQ(Clock(), "1");
    Step(1);
    EXPECT_THAT(Server().Received(GAME_BROADCAST_REQUESTTHINKINGTIME), ElementsAre(QStringList{"1"}));
    // The turn has run out and the grant has not come yet, so there is no time to show.
    EXPECT_EQ(Clock(), "--");

    Deliver(GAME_BROADCAST_REQUESTTHINKINGTIME, 1, 99);
    // The clock takes the 5 seconds from the table's settings and not the 99 that came with the
    // grant.
    EXPECT_EQ(Clock(), "5");
    EXPECT_EQ(ShownNumber(View<Label>("m_ThinkingTime", 0)), 2);
    // Leaves a selection open, to show that the end of the thinking time clears the hints as well
    // as the turn.
    TapSquare(kGuard);
    Step(5.5);
    EXPECT_THAT(Server().Received(GAME_SINGLE_PUNISHEDAUTOPLAY), ElementsAre(QStringList{"1"}));
    EXPECT_FALSE(Table()->IsMyTurn() || HasHints());

    Deliver(GAME_BROADCAST_COUNTNOPLAYPUNISH, 1, 1);
    EXPECT_EQ(ShownNumber(View<Label>("m_NoPlay", 0)), 1);
    // One grant took the own seat down to 2. Four of them take the other seat to 0, and the number
    // must not go below that.
    for (int grant = 0; grant < 4; ++grant) Deliver(GAME_BROADCAST_REQUESTTHINKINGTIME, 0);
    EXPECT_EQ(ShownNumber(View<Label>("m_ThinkingTime", 1)), 0);
    EXPECT_EQ(Clock(), "--");
}

TEST_F(OnlineTableTest, AWaitingTableRepaintsNothingButItsClockOnceASecond) {
    JoinAtMyTurn();
    Node* arrow = View<Node>("m_ArrowRT");
    for (const char* second : {"19", "18", "17"}) {
        ASSERT_TRUE(Until([&] { return Clock() == second; }));
        Grab();
        // Read after a Grab, once the new second has been drawn. Until the clock changes again,
        // the 50 frames may add no upload.
        const int uploads = TextureNode::Uploads();
        std::set<double> bob;
        for (int frame = 0; frame < 50; ++frame) {
            Frames(1);
            bob.insert(arrow->AnchoredPosition().x());
        }
        Grab();
        EXPECT_EQ(TextureNode::Uploads(), uploads) << "before " << second;
        EXPECT_EQ(TextureNode::SettledCount(), 0) << "before " << second;
        // The set keeps distinct positions, so this proves that the arrow did move during the
        // frames that uploaded nothing.
        EXPECT_GE(bob.size(), 10U);
    }
    // Just enough to carry the clock from 17 to 16, the one change that the last picture may
    // contain.
    Step(1.0 / 6);
    Grab();
    EXPECT_EQ(Clock(), "16");
    EXPECT_EQ(TextureNode::SettledCount(), 1);
}

TEST_F(OnlineTableTest, AutoPlayHandsEveryTurnToTheServer) {
    JoinAtMyTurn();
    Tap(FindNamed("Auto"));
    Deliver(GAME_BROADCAST_CHANGEAUTOPLAY, 1, false);
    Deliver(GAME_BROADCAST_TOKEN, 1);
    EXPECT_EQ(Server().Count(GAME_BROADCAST_CHANGEAUTOPLAY), 1);
    // Once for the turn that was running at the tap, and once for the token after it.
    EXPECT_EQ(Server().Count(GAME_SINGLE_AUTOPLAY), 2);
    EXPECT_FALSE(Table()->IsMyTurn());
    EXPECT_EQ(Clock(), "--");
}

TEST_F(OnlineTableTest, ChatIsPlainTextAndOvertakesAnimations) {
    const QString markup = "<u>hi</u><sprite name=\"none\">";
    OpenOnline(1);
    Server().Send(GAME_BROADCAST_PIECEDATA);
    Server().Send(GAME_INSTANT_BROADCAST_CHATMESSAGE, 0, markup);
    Step(0.3);
    // The pieces are still being dealt, which holds back the game's instructions. The chat message
    // was sent after them and is shown nevertheless.
    EXPECT_TRUE(Table()->IsGameInstructionPaused);
    EXPECT_TRUE(View<ChatMessage>("m_ChatMessage", 1)->View()->isVisible() && Shows(markup));
    Step(3.4);
    EXPECT_FALSE(Shows(markup));

    Tap(FindNamed("Chat"));
    Step(0.3);
    SavePicture("SceneGameChat");
    Tap("Hello!");
    Settle();
    EXPECT_EQ(Server().Last(GAME_INSTANT_BROADCAST_CHATMESSAGE), (QStringList{"1", "Hello!"}));
    EXPECT_TRUE(View<ChatMessage>("m_ChatMessage", 0)->View()->isVisible());
}

TEST_F(OnlineTableTest, AnObserverWatchesAndReportsNothing) {
    JoinGame(kObserver);
    EXPECT_EQ(View<Label>("m_Nickname", 0)->Text(), "Bob");
    EXPECT_TRUE(Shows("Text:GameAutoObserver"));
    EXPECT_FALSE(FindNamed("Auto") || FindNamed("Chat"));
    Deliver(GAME_BROADCAST_TOKEN, 1);
    TapSquare(kHidden);
    SavePicture("SceneGameObserver");
    Act(1, DCAction::Move, kGuard, kFree);
    EXPECT_EQ(ShownAt(kFree), "piece/red_guard");

    Deliver(GAME_BROADCAST_GAMEFINISH, true, -1);
    Deliver(GAME_BROADCAST_SCORE, true, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(ShownBoard().count(""), kSquareCount);
    Deliver(GAME_BROADCAST_INTERRUPT, false, false, false, false, 0);
    // Neither the token with a tap nor the restart after the score has made the observer send
    // anything; the sum is 0 just when both counts are.
    EXPECT_EQ(Server().Count(GAME_BROADCAST_PLAY) + Server().Count(GAME_SINGLE_REPORTREADY), 0);
}

TEST_F(OnlineTableTest, ThePanelsFollowWhoSitsAtTheTable) {
    OpenOnline(1);
    EXPECT_TRUE(View<Picture>("m_Master", 1)->isVisible());
    Deliver(GAME_BROADCAST_CHANGETABLEHOLDER, kUserID);
    EXPECT_TRUE(View<Picture>("m_Master", 0)->isVisible());
    EXPECT_FALSE(View<Picture>("m_Master", 1)->isVisible());

    Deliver(GAME_BROADCAST_EXITTABLE, kUserID, 1, 0, false);
    Deliver(GAME_BROADCAST_EXITTABLE, kRivalID, 0, 0, false);
    EXPECT_EQ(View<Label>("m_Nickname", 1)->Text(), "AI");
    // Both ids have been reported as leaving, yet the number falls from 2 to 1 and not to 0: the
    // own exit does not take the own player off the panel.
    EXPECT_EQ(App::g_Table.iCurrentPlayerNum, 1);
    Deliver(GAME_BROADCAST_JOINTABLE, 0, kRivalID, 5, 0, 4, true);
    Deliver(GAME_BROADCAST_JOINTABLE, 0, 3003, 0, 0, 999, false);
    Step(0.4);
    EXPECT_TRUE(Shows("Carol") && Shows("600"));
    EXPECT_EQ(View<UserIcon>("m_UserIcon", 1)->Role(), 1);
    // One of the two who joined plays and the other watches, so each number goes up by one.
    EXPECT_EQ(App::g_Table.iCurrentPlayerNum, 2);
    EXPECT_EQ(App::g_Table.iCurrentObserverNum, 1);

    Deliver(GAME_INSTANT_BROADCAST_CHANGETABLESTRING, "1234", "Tea first");
    EXPECT_EQ(App::g_Table.strPW + App::g_Table.strNote, "1234Tea first");
    UMO::g_iPoint = 777;
    Deliver(GAME_SINGLE_WINNERPOINTUPDATED, 250);
    CloseMessage("Your opponent has left the game. You win 250 points!");
    // The panel shows the own total as it stands in g_iPoint. The 250 belongs to the message and
    // is not added here.
    EXPECT_TRUE(Shows("777"));
}

TEST_F(OnlineTableTest, AnInterruptClearsTheTableAndReportsReady) {
    JoinAtMyTurn();
    Act(1, DCAction::Move, kGuard, kFree, 0);
    // A limit of 0 moves is still shown. The label has to tell it from no limit at all, which the
    // restart below brings.
    EXPECT_TRUE(View<Label>("m_ToContinuousMoveLimit")->isVisible());
    Deliver(GAME_BROADCAST_REQUESTDRAWGAME, 0);
    Server().Send(GAME_BROADCAST_INTERRUPT, false, false, false, false, 0);
    Step(0.8);
    // The board is being cleared at this moment, and what arrives meanwhile has to wait. The
    // client reports ready after that.
    EXPECT_TRUE(Table()->IsGameInstructionPaused);
    SavePicture("SceneGameRestart");
    Settle();
    EXPECT_EQ(Server().Last(GAME_SINGLE_REPORTREADY), (QStringList{"1", "1"}));
    EXPECT_EQ(ShownBoard().count(""), kSquareCount);
    EXPECT_EQ(ShownPrison(1), QStringList());
    EXPECT_DOUBLE_EQ(ShownLife(0), 1);
    EXPECT_FALSE(View<Label>("m_ToContinuousMoveLimit")->isVisible()) << "it went from 0 to none";
    EXPECT_FALSE(View<Component>("m_DrawGame1")->View()->isVisible());
    EXPECT_FALSE(Shows("Text:GameWaitOther"));

    // Differs from the first interrupt in the last argument alone, and that is what brings up the
    // waiting text.
    Deliver(GAME_BROADCAST_INTERRUPT, false, false, false, false, 1);
    EXPECT_TRUE(Shows("Text:GameWaitOther"));
    SavePicture("SceneGameWaiting");
}

TEST_F(OnlineTableTest, TheServerCanStartTheNextGameOverTheScoreBoard) {
    JoinAtMyTurn();
    Deliver(GAME_BROADCAST_GAMEFINISH, false, 1);
    // Five numbers for each position, with the total in fourth place: -500 - 50 = -550 for
    // position 0, and 500 + 50 - 30 = 520 for position 1. The totals alone are added to the
    // points.
    Deliver(GAME_BROADCAST_SCORE, false, 1, -500, 0, -50, -550, 0, 500, 0, 50, 520, 30);
    EXPECT_THAT(App::g_Table.iPoint, ElementsAre(8000 - 550, 25000 + 520));
    Deliver(GAME_BROADCAST_CHANGETABLESTATE, ChessGameTable::State::Score);
    EXPECT_EQ(Table()->State(), GameState::Score);

    // No button is pressed on the score board: the new game has to close it and lay out a full set
    // of face-down pieces.
    Deliver(GAME_BROADCAST_GAMESTART);
    Deliver(GAME_BROADCAST_PIECEDATA);
    EXPECT_FALSE(View<Component>("m_GameResult")->View()->isVisible());
    EXPECT_EQ(ShownBoard(), QStringList(kSquareCount, "piece/back"));
}

TEST_F(OnlineTableTest, ASpecialRuleBannerShowsEveryTime) {
    JoinGame();
    // Rule 1 comes twice in a row, since a banner that has faded once must start again from full
    // size and opacity.
    for (const int rule : {1, 1, 2}) {
        const auto* banner = View<Picture>(rule == 1 ? "m_SpecialRule1" : "m_SpecialRule2");
        Server().Send(GAME_BROADCAST_SPECIALRULE, rule);
        Step(1);
        EXPECT_TRUE(banner->isVisible() && banner->opacity() == 1 && banner->ScaleX() == 1);
        SavePicture(QString("SceneGameSpecialRule%1").arg(rule));
        Settle();
        EXPECT_FALSE(banner->isVisible());
    }
}

TEST_F(OnlineTableTest, AMalformedInstructionIsDroppedWhole) {
    AllowWarning("Dropped instruction");
    JoinGame();
    const auto snapshotWith = [](int index, const QString& value) {
        QStringList fields = SnapshotFields();
        // The bet is changed along with the faulty field. Should any part of such a snapshot be
        // applied, the bet would be 1 at the end and not 750.
        fields[0] = "1";
        fields[index] = value;
        return Text(GAME_SINGLE_CURRENTGAMESTATE, fields);
    };
    using UMOServer::Compose;
    const QStringList malformed{
        snapshotWith(4, QStringList(31, "-2").join(Separator::kItem)),
        snapshotWith(4, QStringList(33, "-2").join(Separator::kItem)),
        snapshotWith(12, "15"),
        snapshotWith(16, "2"),
        Compose(GAME_BROADCAST_TOKEN),
        Compose(GAME_BROADCAST_TOKEN, 2),
        Compose(GAME_BROADCAST_PLAY, 2, DCAction::Move, kGuard, kFree, 1, 1),
        Compose(GAME_BROADCAST_PLAY, 1, DCAction::Move, kGuard, kFree, 1),
        Compose(GAME_BROADCAST_PLAY, 1, DCAction::Open, kHidden, 0, 1, 1, Piece()),
        Compose(GAME_BROADCAST_CONTINUOUSEAT, 1, DCAction::Eat, kGuard, 99, 1, 1, true),
        Compose(GAME_BROADCAST_DECIDECOLOR, 0, 5),
        Compose(GAME_BROADCAST_SPECIALRULE),
        Compose(GAME_BROADCAST_GAMEFINISH, false, 7),
        Compose(GAME_BROADCAST_SCORE, false, 0, 1, 2, 3, 4, 5),
        Compose(GAME_BROADCAST_DECIDEOFFENSEFINISH, 1),
        Compose(GAME_BROADCAST_REQUESTDRAWGAME, -1),
        Compose(GAME_BROADCAST_REQUESTLOSE, 3),
        Compose(GAME_BROADCAST_REQUESTTHINKINGTIME, 2),
        Compose(GAME_BROADCAST_COUNTNOPLAYPUNISH, 0),
        Compose(GAME_BROADCAST_JOINTABLE, 0, 5, 2, 0, 1, false),
        Compose(GAME_BROADCAST_INTERRUPT, false),
        Compose(GAME_INSTANT_BROADCAST_CHATMESSAGE, 9, "Hello"),
    };
    const QStringList board = ShownBoard();
    for (const QString& text : malformed) DeliverText(text);

    // One log line for each text: none slips through and none is reported twice.
    EXPECT_EQ(LogLines().filter("Dropped instruction").size(), malformed.size());
    EXPECT_EQ(ShownBoard(), board);
    EXPECT_EQ(std::tuple(App::g_Table.iBet, App::g_Table.iRound, App::g_Table.iPoint[0]), std::tuple(750, 0, 8000));
    EXPECT_EQ(ShownNumber(View<Label>("m_ToContinuousMoveLimit")), 9);
    // A sound instruction still works afterwards, so the dropped ones have not blocked those
    // behind them.
    Act(1, DCAction::Move, kGuard, kFree);
    EXPECT_EQ(ShownAt(kFree), "piece/red_guard");
}

TEST_F(OnlineTableTest, AnActionThatDoesNotFitTheBoardIsReportedAndEndsTheVisit) {
    struct Case {
        DCAction action;
        DCPoint source;
        DCPoint target;
        QString report;
    };
    ConnectToServer();
    StubScene("SceneLobby");
    // Opening an empty square, moving from a point off the board, moving onto an occupied square,
    // and capturing on an empty one. The report names the square at fault, which is the target in
    // the last two cases.
    for (const auto& [action, source, target, report] : {
             Case{DCAction::Open, kFree, {}, "DCA_OPEN nullptr at (3,3). Mode[0] Round[0]"},
             Case{DCAction::Move, {9, 9}, kFree, "DCA_MOVE nullptr at (9,9). Mode[0] Round[0]"},
             Case{DCAction::Move, kGuard, kHorse, "DCA_MOVE nullptr at (2,4). Mode[0] Round[0]"},
             Case{DCAction::Eat, kGuard, kFree, "DCA_EAT nullptr at (3,3). Mode[0] Round[0]"},
         }) {
        // Set back for each case, so that the 1 expected below can't be left over from the case
        // before.
        App::g_iGameFatalError = 0;
        JoinGame();
        Server().Send(GAME_BROADCAST_PLAY, 1, action, source, target, 50, 10, Red(16, 0));
        AwaitScene("SceneLobby");
        EXPECT_EQ(App::g_iGameFatalError, 1);
        EXPECT_EQ(Web().Last("Common/ErrorLog.php")["data"], report);
    }
    // Each of the four visits has told the server that it ends.
    EXPECT_EQ(Server().Count(GAME_BROADCAST_EXITTABLE), 4);
}

TEST_F(OnlineTableTest, AKickOrALostLinkEndsTheVisitInTheMiddleOfAnything) {
    ConnectToServer();
    StubScene("SceneLobby");
    StubScene("SceneSelect");
    JoinAtMyTurn();
    Deliver(GAME_SINGLE_KICKPLAYER, 2, 0);
    CloseMessage("Text:KickTimeout");
    AwaitScene("SceneLobby");

    // The second visit is left with the chat panel open, a message on the way and a banner
    // running, so that the lost link meets several animations at once.
    JoinAtMyTurn();
    Tap(FindNamed("Chat"));
    Server().Send(GAME_INSTANT_BROADCAST_CHATMESSAGE, 0, "Bye");
    Server().Send(GAME_BROADCAST_SPECIALRULE, 2);
    Step(0.2);
    Server().Drop();
    AwaitScene("SceneSelect");
    // Longer than the 20 seconds of a turn. A countdown that outlived its table would have asked
    // for thinking time by now.
    Step(25);
    EXPECT_EQ(Server().Count(GAME_BROADCAST_REQUESTTHINKINGTIME), 0);
}

TEST_F(OnlineTableTest, NothingAppliesUntilTheServerSaysSo) {
    GoToGame(false);
    Deliver(GAME_BROADCAST_PIECEDATA);
    Deliver(GAME_INSTANT_BROADCAST_CHATMESSAGE, 0, "Too early");
    Deliver(GAME_SINGLE_STARTPROCESSINSTRUCTION);
    // What came before the start instruction is dropped and not kept for later: neither the pieces
    // nor the chat message turn up once processing begins.
    EXPECT_EQ(ShownBoard().count(""), kSquareCount);
    EXPECT_FALSE(Shows("Too early"));
}

}  // namespace
