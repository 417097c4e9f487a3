/*
 * Plays whole games at the single table, as a person would by tapping, and checks that screen,
 * referee state and live object counts agree. The parameterised test covers every pairing of three
 * modes with two rivals. The others share the TableRig fixture and look at window shapes, leaks,
 * auto-play, stale instructions and early departure. A table has to be opened with OpenSingle()
 * first, and AwaitTurn() has to succeed before a turn is played.
 */
#include "platform/link/instruction_queues.h"
#include "platform/scene_switch.h"
#include "platform/settings.h"
#include "shell/game_state.h"
#include "support/layout_faults.h"
#include "support/sound_log.h"
#include "support/table_rig.h"

namespace {

using Rival = TableRig::Rival;

class WholeGameTest : public TableRig, public testing::WithParamInterface<std::tuple<GameMode, Rival>> {};

TEST_P(WholeGameTest, TheScreenShowsTheRefereesGameAtEveryTurn) {
    const auto [mode, rival] = GetParam();
    OpenSingle(mode, rival);
    EXPECT_EQ(FindNamed("QuitEat") != nullptr, mode != GameMode::Normal);
    EXPECT_EQ(FindNamed("Chat"), nullptr);
    EXPECT_EQ(Shows("Player 2"), rival == Rival::Person);

    // Created before the first move, so it gathers the clips of both games; the loop at the end
    // needs at least one of each kind.
    const SoundLog sounds;
    PlayGame();
    // A preference takes effect with the next game.
    UMO::SetBool("PreferShowPrisoner", false);
    UMO::SetBool("PreferSuperChariot", false);
    NextGame();
    PlayGame();

    EXPECT_EQ(App::g_Table.iRound, 2);
    // The chain counter covers both games. It has to stay at zero in normal mode and rise in the
    // two continuous modes.
    EXPECT_EQ(ChainSteps > 0, mode != GameMode::Normal);
    for (const char* clip : {"open_piece", "move_piece", "eat_piece"}) {
        EXPECT_FALSE(sounds.clips.filter(clip).isEmpty()) << clip;
    }
}

// Three modes times two rivals give six runs.
INSTANTIATE_TEST_SUITE_P(Modes, WholeGameTest,
                         testing::Combine(testing::Values(GameMode::Normal, GameMode::ObverseContinuousEat,
                                                          GameMode::ReverseContinuousEat),
                                          testing::Values(Rival::Computer, Rival::Person)));

using SingleTableTest = TableRig;

TEST_F(SingleTableTest, FitsEveryShapeOfWindow) {
    OpenSingle(GameMode::ObverseContinuousEat);
    // Stops early when no turn comes, and the assertion after the loop then fails, so the layouts
    // are judged on a game still in progress.
    for (int turn = 0; turn < 30 && AwaitTurn(); ++turn) PlayTurn();
    ASSERT_TRUE(AwaitTurn());
    // The second size is wider at the same height and the third taller at the same width: ratios
    // of about 1.78, 2.22 and 1.33.
    for (const QSize size : {QSize(1334, 750), QSize(1667, 750), QSize(1334, 1000)}) {
        Resize(size);
        Step(0.5);
        EXPECT_EQ(LayoutFaults(), QStringList());
        SavePicture(QString("SceneGame%1x%2").arg(size.width()).arg(size.height()));
        // A turn at the new size shows that taps still reach the board there.
        PlayTurn();
        ASSERT_TRUE(AwaitTurn());
    }
}

TEST_F(SingleTableTest, TwentyGamesLeaveNothingBehind) {
    // Counts at the same point of every game, five seconds into the player's turn, so that passing
    // animations do not make the numbers differ.
    const auto census = [this] {
        NextGame();
        AwaitTurn();
        Step(5);
        return std::tuple(Node::LiveCount(), Assets::LiveHandles(), Tween::ActiveCount());
    };
    OpenSingle(GameMode::ReverseContinuousEat);
    // The score board is built when it is first needed.
    while (!PlayGame()) continue;
    // Taken after PlayGame() has returned true once; otherwise nodes built late would look like a
    // leak.
    const auto afterFirst = census();
    for (int game = 2; game <= 20; ++game) {
        PlayGame();
        ASSERT_EQ(census(), afterFirst) << "game " << game;
    }
}

TEST_F(SingleTableTest, AutoPlayFinishesTheGameAndNothingIsTimed) {
    OpenSingle(GameMode::Normal);
    ASSERT_TRUE(AwaitTurn());
    // Ninety seconds without a tap must neither end the turn nor start the countdown.
    Step(90);
    EXPECT_TRUE(Table()->IsMyTurn());
    EXPECT_EQ(View<Label>("m_Countdown")->Text(), "--");

    Tap(FindNamed("Auto"));
    EXPECT_TRUE(Shows("Text:GameAutoOn"));
    // Nothing is tapped from here on, so both the score and the second round have to come about by
    // themselves.
    ASSERT_TRUE(Until([] { return Table()->State() == GameState::Score; }, 600));
    EXPECT_TRUE(Until([] { return App::g_Table.iRound == 2; }, 600));
}

TEST_F(SingleTableTest, LeftoversOfTheLastTableReachNeitherTheRefereeNorTheScreen) {
    // Both queues hold instructions before the table opens. If the play instruction got through, a
    // square would no longer show its back.
    UMOServer::InstructionPoolServer += UMOServer::Compose(AppInstruction::GAME_BROADCAST_REQUESTLOSE, 0);
    UMOServer::InstructionPoolGame = {UMOServer::Compose(AppInstruction::GAME_SINGLE_STARTPROCESSINSTRUCTION),
                                      UMOServer::Compose(AppInstruction::GAME_BROADCAST_PLAY, 0, 1, 0, 1, 9, 9)};
    OpenSingle(GameMode::Normal, Rival::Person);
    ASSERT_TRUE(AwaitTurn());
    EXPECT_EQ(ShownBoard(), QStringList(kSquareCount, "piece/back"));
}

TEST_F(SingleTableTest, LeavingAtAnyMomentIsClean) {
    Boot();
    StubScene("SceneSelect");
    // The departure at moment 0.0 sets the counts that the nine later ones must match exactly.
    std::optional<std::tuple<int, long, int>> afterFirst;
    // With auto-play, these fall into the shuffle, the deal, the duel, flips, moves and captures.
    for (const double moment : {0.0, 0.7, 1.7, 2.6, 3.4, 5.0, 7.1, 12.2, 20.3, 27.45}) {
        OpenSingle(GameMode::Normal);
        Tap(FindNamed("Auto"));
        Step(moment);
        UMO::ReplaceSceneSelect(false);
        AwaitScene("SceneSelect");
        // Gives the old scene time to go before its remains are counted.
        Step(3);
        const auto census = std::tuple(Node::LiveCount(), Assets::LiveHandles(), Tween::ActiveCount());
        if (!afterFirst) afterFirst = census;
        EXPECT_EQ(census, *afterFirst) << moment;
    }
}

}  // namespace
