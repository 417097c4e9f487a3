/*
 * Plays whole games against the referee in its text protocol: a request is a code and its fields,
 * and Ask returns the instructions written in reply. Arrange replaces the dealt board with a
 * picture and fixes the colours, and Devour builds up captures. Squares are sent as row * 16 +
 * column, so 16 is (1, 0). In the answer to a move, the last two counters are the plain moves and
 * the chasing moves left before a draw. Asking also empties the queue, so leftovers of one step do
 * not reach the next check.
 */
#include <set>

#include "board_picture.h"
#include "foundation/store/sqlite.h"
#include "platform/state/user.h"
#include "referee_rig.h"
#include "shell/items/items.h"

using testing::_;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

// Matches an answer by its code alone, for cases where the fields depend on chance or do not
// matter.
MATCHER_P(Code, code, "") { return arg.startsWith(QString::number(code)); }

class Referee : public RefereeRig {
protected:
    /// Starts a session in which seat 0 is red and to move on `picture`, with a red and a black soldier added in the
    /// bottom right corner. The two people who opened those may then become a person and the computer.
    void Arrange(const char* picture, bool isBattle = true) {
        // A battle starts without the duel and with seat 0 to move, and the computer does not step
        // in. Both are needed for the two opens below, whatever kind of game the test wants
        // afterwards.
        App::g_isBattle = true;
        core.StartGameSession();
        core.m_Board = BoardOf(picture);
        // The soldiers replace whatever the picture has on squares 55 and 54. Seat 0 opens the red
        // one first and so becomes red, and after the second open it is to move again.
        core.m_Board[{3, 7}] = Piece{31, Piece::StateReverse, Piece::ColorRed, Piece::CharacterSoldier};
        core.m_Board[{3, 6}] = Piece{30, Piece::StateReverse, Piece::ColorBlack, Piece::CharacterSoldier};
        Ask("3013 0 0 55 0");
        Ask("3013 1 0 54 0");
        App::g_isBattle = isBattle;
    }

    /// The piece on (0, 0) goes to and fro and captures `count` black pieces of one kind, in one chain.
    QStringList Devour(int count, int character) {
        QStringList answers;
        for (int i = 0; i < count; ++i) {
            // The victim is put down just before its capture, on the square that the attacker
            // left: first (0, 1), then (0, 0), and so on. Only the answers to the last capture are
            // returned.
            core.m_Board[{0, (i + 1) % 2}] = Piece{1, Piece::StateObverse, Piece::ColorBlack, character};
            answers = Ask(QString("3014 0 2 %1 %2").arg(i % 2).arg((i + 1) % 2));
        }
        return answers;
    }
};

}  // namespace

TEST_F(Referee, OpensWithADuelThatNeverTies) {
    core.StartGameSession();
    EXPECT_THAT(Answers(), ElementsAre("3002", "3007", "3034 2", "3035 100", "3011", "3034 3",
                                       AnyOf("3008 0", "3008 1"), "3009 1"));
    std::set<QString> outcomes;
    // Each of the three choices is played 20 times, which gives both possible replies of the
    // computer ample chance to turn up.
    for (int game = 0; game < 60; ++game) {
        const QStringList answers = Ask(QString("3009 0 %1").arg(game % 3 + 1));
        outcomes.insert(answers.value(1));
        // The last field is the seat that won the duel. If it is 0, the person gets the turn at
        // once; otherwise the computer opens a piece first, which also settles the colours.
        if (answers.value(1).endsWith('0')) {
            EXPECT_THAT(answers, ElementsAre("3009 0", _, "3034 4", "3012 0"));
        } else {
            EXPECT_THAT(answers, IsSupersetOf({Code(3017), Code(3013)}));
            EXPECT_EQ(answers.last(), "3012 0");
        }
        // An agreed draw ends the game, and 3036 deals the next one with a new duel.
        Ask("3019 0");
        Ask("3036 0 0");
    }
    EXPECT_THAT(outcomes,
                ElementsAre("3010 1 2 1", "3010 1 3 0", "3010 2 1 0", "3010 2 3 1", "3010 3 1 1", "3010 3 2 0"));
}

TEST_F(Referee, ItemsChangeAGameAgainstTheComputerButNotABattle) {
    App::SetItemRemain("DoublePoints", 2);
    App::SetItemRemain("Counterattack", 1);
    core.StartGameSession();
    // The doubled stake is 200, and the counterattack gives the computer the first turn without a
    // duel. Only seven answers are compared because the computer's own move follows.
    EXPECT_THAT(Answers().mid(0, 7), ElementsAre("3002", "3007", "3034 2", "3035 200", "3011", "3034 4", "3012 1"));

    App::g_isBattle = true;
    // A second referee can be used here because the answers go to a shared queue, not to the
    // referee.
    DCCore().StartGameSession();
    EXPECT_THAT(Answers(), ElementsAre("3002", "3007", "3034 2", "3035 100", "3011", "3034 4", "3012 0"));
    // One of the two was spent on the first game and none on the battle.
    EXPECT_EQ(App::GetItemRemain("DoublePoints"), 1);
}

TEST_F(Referee, OnlyAGeneralOpenedFirstRaisesTheStake) {
    App::g_isBattle = true;
    core.StartGameSession();
    Answers();
    // The IDs show up in the answers: 31 * 256 + 16 + 6 = 7958 for the red general and 15 * 256 +
    // 6 = 3846 for the black one.
    core.m_Board[{0, 0}] = {31, Piece::StateReverse, Piece::ColorRed, Piece::CharacterGeneral};
    core.m_Board[{0, 1}] = {15, Piece::StateReverse, Piece::ColorBlack, Piece::CharacterGeneral};
    EXPECT_THAT(Ask("3013 0 0 0 0"),
                ElementsAre("3017 1 0", "3035 150", "3013 0 0 0 0 50 10 7958", "3022 1", "3012 1"));
    EXPECT_EQ(UMO::g_iPosition, 1);
    // The second general brings no 3035, so the stake stays at 150 and is paid out below.
    EXPECT_THAT(Ask("3013 1 0 1 0"), ElementsAre("3013 1 0 1 0 50 10 3846", "3012 0"));
    EXPECT_THAT(Ask("3021 1"), Contains("3028 False 0 150 1 0 150 0 -150 1 0 -150 0"));
}

TEST_F(Referee, IgnoresRequestsThatAreMalformedOrOutOfPlace) {
    // Seat 0 is to move, so the list covers seat 1 out of turn, a seat 2 that does not exist, a
    // missing field, squares off the board such as 64 and 8, and a chain ended before it began.
    Arrange("Ah?");
    for (const char* request :
         {"3013 1 1 1 17", "3013 2 1 0 16", "3013 0 1 0", "3013 0 1 0 64", "3013 0 0 8 0", "3015 0 2 0 -1", "3016 0",
          "3018 0", "3009 0 1", "3020 0", "3021 2", "3036 0", "3007 0"}) {
        EXPECT_THAT(Ask(request), IsEmpty()) << request;
    }
    EXPECT_THAT(Ask("3013 0 0 0 0"), ElementsAre("3012 1")) << "opening a face-up piece only passes the turn";

    Ask("3021 1");
    // Once the game is over, even well-formed moves and a second resignation are ignored. Only the
    // restart that seat 0 asks for gets through.
    for (const char* request : {"3013 0 0 2 0", "3019 0", "3023 0", "3009 0 1", "3036 1 0", "3021 0"}) {
        EXPECT_THAT(Ask(request), IsEmpty()) << request;
    }
    EXPECT_THAT(Ask("3036 0 0").mid(0, 2), ElementsAre("3030", "3007"));
    // The last field counts down from 2 to 0, and a fourth request gets no answer.
    for (const char* answer : {"3018 0 2", "3018 0 1", "3018 0 0"}) EXPECT_THAT(Ask("3018 0"), ElementsAre(answer));
    EXPECT_THAT(Ask("3018 0"), IsEmpty());
}

TEST_F(Referee, ARestartLeavesNothingOfAnUnfinishedGame) {
    Arrange("A");
    // The capture leaves a chain open and seat 1 short of life when the restart comes. The new
    // game must give back the life and let the first open settle the colours again.
    Devour(1, Piece::CharacterGuard);
    Ask("3036 0 0");
    EXPECT_EQ(core.GetPlayer(1).Life, DCPlayer::MaxLife);
    EXPECT_THAT(Ask("3013 0 0 0 0"), Contains(Code(3017)));
}

TEST_F(Referee, KeepsTheTurnDuringAChain) {
    Arrange("Ahs");
    EXPECT_THAT(Ask("3014 0 2 0 1"), ElementsAre("3013 0 2 0 1 50 10", "3014 0 2 0 1 50 10 True"));
    // Only the seat that is in the chain can end it.
    EXPECT_THAT(Ask("3016 1"), IsEmpty());
    EXPECT_THAT(Ask("3014 0 2 1 2"), ElementsAre(Code(3013), Code(3014)));
    EXPECT_THAT(Ask("3016 0"), ElementsAre("3012 1"));

    // Squares 54 and 55 hold the two soldiers from Arrange, so black can start a chain of its own
    // here.
    Ask("3014 1 2 54 55");
    EXPECT_THAT(Ask("3023 1"), ElementsAre("3012 0")) << "auto-play only ends the chain";
}

TEST_F(Referee, AReverseCaptureOpensAndThenTakesOnlyPrey) {
    const struct {
        const char* board;
        int column;
        bool isSuperChariot;
        bool isCaptured;
    } cases[] = {
        {"Hh", 1, true, true},  {"He", 1, true, false}, {"HS", 1, true, false},   {"C?g", 2, true, true},
        {"Rg", 1, true, false}, {"R.g", 2, true, true}, {"R.g", 2, false, false}, {"R.S", 2, true, false},
    };
    for (const auto& [board, column, isSuperChariot, isCaptured] : cases) {
        SCOPED_TRACE(board);
        core = {};
        UMO::SetBool("PreferSuperChariot", isSuperChariot);
        Arrange(board);
        // The piece is still face up here, as the answer will report it. A black horse on column 1
        // is 1 * 256 + 2 = 258. It is turned down only afterwards, so that the request has
        // something to open.
        const QString opened = core.m_Board[{0, column}]->ToString();
        core.m_Board[{0, column}]->State = Piece::StateReverse;

        QStringList expected{QString("3013 0 0 %1 0 50 10 %2").arg(column).arg(opened)};
        // The 3013 for the capture comes between the open and the 3015 that closes the attempt. A
        // failed attempt still gets its 3015, with False. The pairs "Rg" and "R.g" show that a
        // super chariot takes a general from a distance but not from the next square.
        if (isCaptured) expected += QString("3013 0 2 0 %1 50 10").arg(column);
        expected += QString("3015 0 2 0 %1 50 10 %2").arg(column).arg(isCaptured ? "True" : "False");
        EXPECT_THAT(Ask(QString("3015 0 2 0 %1").arg(column)), testing::ElementsAreArray(expected));
    }
}

TEST_F(Referee, NoPieceCapturesItself) {
    // Each capture names (0, 0) twice. It must be answered as the same capture onto the empty (0, 1) is, where {t}
    // stands for the target's column: a plain capture passes the turn, a capture in a chain keeps it.
    const struct {
        const char* board;
        const char* request;
        const char* answer;
        int token;
    } cases[] = {
        {"A", "3013 0 2 0 {t}", "3012 1", 1},
        {"A", "3014 0 2 0 {t}", "3014 0 2 0 {t} 50 10 True", 0},
        {"?", "3015 0 2 0 {t}", "3015 0 2 0 {t} 50 10 False", 0},
    };
    // Squares, lives and captured pieces go into one list, so a piece that vanished or was counted
    // as taken shows up as a difference. The turn is not part of it and is checked through Token.
    const auto state = [this] {
        QStringList state;
        for (const DCPoint square : kSquares) state += core.m_Board[square] ? core.m_Board[square]->ToString() : "";
        for (const int seat : kSeats) {
            state += QString("life %1, %2 taken").arg(core.GetPlayer(seat).Life).arg(core.GetPlayer(seat).Hand.size());
        }
        return state;
    };
    for (const auto& [board, request, answer, token] : cases) {
        SCOPED_TRACE(request);
        for (const char* target : {"0", "1"}) {
            core = {};
            Arrange(board);
            // Taken after Arrange, since opening the two soldiers changes the board.
            const QStringList before = state();
            EXPECT_THAT(Ask(QString(request).replace("{t}", target)),
                        ElementsAre(QString(answer).replace("{t}", target)))
                << "onto column " << target;
            EXPECT_EQ(state(), before);
            EXPECT_EQ(core.Token, token);
        }
    }
}

TEST_F(Referee, DrawsAtTheFiftiethPlainMove) {
    Arrange("A . a");
    const std::array moves{"3013 0 1 0 1", "3013 1 1 32 33", "3013 0 1 1 0", "3013 1 1 33 32"};
    // These are moves 0 to 48, so the next index is 49 and 49 % 4 = 1 picks the black move below.
    // The two guards stay at least two rows apart, which leaves the chase counter at 10.
    for (int i = 0; i < 49; ++i) ASSERT_THAT(Ask(moves[i % 4]), ElementsAre(Code(3013), Code(3012)));
    EXPECT_THAT(Ask(moves[1]), ElementsAre("3013 1 1 32 33 0 10", "3034 5", "3012 -1", "3027 True 0",
                                           "3028 True 0 0 0 0 0 0 0 0 0 0 0"));
}

TEST_F(Referee, DrawsAnEndlessChase) {
    Arrange("A .h");
    const std::array moves{"3013 0 1 0 1", "3013 1 1 17 16", "3013 0 1 1 0", "3013 1 1 16 17"};
    // The guard follows the horse and threatens it after each of its own moves. Its first two
    // moves count nothing and the next ten count one each, so its twelfth move reaches the limit
    // of 10. That is move 23 of the game, which leaves 50 - 23 = 27 plain moves.
    for (int i = 0; i < 22; ++i) ASSERT_THAT(Ask(moves[i % 4]), ElementsAre(Code(3013), Code(3012)));
    EXPECT_THAT(Ask(moves[2]), IsSupersetOf({"3013 0 1 1 0 27 0", "3027 True 0"}));
}

TEST_F(Referee, PlaysTwoTurnsThatRunOutAndEndsTheGameAtTheThird) {
    Arrange("???????? ????????", false);
    // The referee plays a move for the seat whose time ran out, and the computer has replied by
    // the time Ask returns. Seat 0 is therefore to move again for the next request, and only the
    // first two answers are compared.
    EXPECT_THAT(Ask("3024 0").mid(0, 2), ElementsAre("3025 0 1", Code(3013)));
    EXPECT_THAT(Ask("3024 0").mid(0, 2), ElementsAre("3025 0 2", Code(3013)));
    EXPECT_THAT(Ask("3024 0"), ElementsAre("3025 0 3", "3034 5", "3012 -1", "3027 False 1", Code(3028)));
    EXPECT_EQ(UMO::GetInt("SingleLoseRound"), 1);
    // Running out of time counts as a lost round but not as a resignation.
    EXPECT_EQ(UMO::GetInt("SingleRequestLose"), 0);
}

TEST_F(Referee, ScoresAndRecordsAnAnnihilation) {
    App::g_Table.iMode = GameMode::ObverseContinuousEat;
    Arrange("A", false);
    UMO::SetBool("AnnihilationEnabled", true);
    // The play time is recorded in whole units, so 3.5 must come out as 3 below.
    Step(3.5);
    // The two answers to the last capture are skipped. Sixteen horses at 2 each make 32, which
    // counts twice as 64; with the raised stake of 200 that gives 264.
    EXPECT_THAT(Devour(16, Piece::CharacterHorse).mid(2),
                ElementsAre("3034 5", "3012 -1", "3022 2", "3035 200", "3027 False 0",
                            "3028 False 0 200 2 64 264 0 -200 2 -64 -264 0"));
    EXPECT_EQ(Purse(0), kPurse + 264);
    EXPECT_EQ(Purse(kOpponent), kPurse - 264);
    const std::pair<const char*, int> counters[] = {
        {"SingleWinRound", 1},       {"SingleWinPoint", 264},     {"SingleWinPieceNum", 16}, {"SingleLosePieceNum", 0},
        {"SingleWinPieceScore", 32}, {"SingleLosePieceScore", 0}, {"SinglePlayTime", 3},     {"SingleModeObvEat", 1},
        {"SingleSuperChariot", 1},   {"SingleLoseRound", 0},      {"PointPool", 0},
    };
    for (const auto& [key, value] : counters) EXPECT_EQ(UMO::GetInt(key), value) << key;
    EXPECT_TRUE(UMO::GetBool("SingleRecordDirty"));
}

TEST_F(Referee, TakesNoMoreThanTheLoserHasAndADrawRepeatsTheWinner) {
    // The second argument is added to the purse, which leaves 60 of the 10000.
    UMO::GetSinglePoint(0, 60 - kPurse, false);
    Arrange("A", false);
    Devour(2, Piece::CharacterGuard);
    // The stake of 100 is still reported, but only 60 changes hands. Seat 0 gets nothing for the
    // two guards it captured, because it resigned.
    EXPECT_THAT(Ask("3021 0"), Contains("3028 False 1 -100 0 0 -60 0 100 0 0 60 0"));
    EXPECT_EQ(Purse(0), 0);
    EXPECT_EQ(UMO::GetInt("SingleLosePoint"), 60);
    EXPECT_EQ(UMO::GetInt("SingleRequestLose"), 1);

    Ask("3036 0 0");
    // The duel has to be settled before a draw can be asked for. Whoever wins it, seat 0 has the
    // turn afterwards.
    Ask("3009 0 1");
    EXPECT_THAT(Ask("3020 0 0"), ElementsAre("3020 0 0"));
    // The draw names seat 1, the winner of the game before, instead of a new one.
    EXPECT_THAT(Ask("3019 0"), ElementsAre("3019 0", "3020 1 1", "3034 5", "3012 -1", "3027 True 1", Code(3028)));
    EXPECT_EQ(UMO::GetInt("SingleDrawRound"), 1);
    EXPECT_EQ(UMO::GetInt("SingleRequestDrawGame"), 1);
    EXPECT_EQ(UMO::GetInt("SingleModeNormal"), 2);
}

TEST_F(Referee, ABattleIsPlayedForThePointsOnTheTable) {
    App::g_Table.iAID = {0, 1};
    App::g_Table.iPoint = {kPurse, 110};
    Arrange("A");
    Devour(2, Piece::CharacterGuard);
    // Seat 1 owes 100 + 26 = 126 but has only 110 on the table, so 110 is paid. The stored purses
    // and the win counter stay as they were.
    EXPECT_THAT(Ask("3021 1"), Contains("3028 False 0 100 0 26 110 0 -100 0 -26 -110 0"));
    EXPECT_EQ(Purse(0), kPurse);
    EXPECT_EQ(UMO::GetInt("SingleBattleRound"), 1);
    EXPECT_EQ(UMO::GetInt("SingleWinRound"), 0);
}

TEST_F(Referee, RecordsAGameWhollyOrNotAtAll) {
    AllowWarning("SQLiteEx error");
    Arrange("A", false);
    // The trigger makes storing the computer's purse fail in the middle of recording the result.
    // Nothing else of that result may then remain, so the person's purse and the lost round are
    // checked as well.
    ASSERT_TRUE(
        SQLite::GetInstance().ExecNon("CREATE TRIGGER broken BEFORE INSERT ON profile WHEN NEW.Name = 'SinglePoint5' "
                                      "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END"));
    Ask("3021 0");
    EXPECT_EQ(Purse(0), kPurse);
    EXPECT_EQ(Purse(kOpponent), kPurse);
    EXPECT_EQ(UMO::GetInt("SingleLoseRound"), 0);
}
