/*
 * Checks the computer player on small boards drawn as text. TurnOf builds a turn from a picture,
 * GetBestActions judges it, and Best turns the equally good actions into one sorted string that a
 * case can state. Defense scores are checked directly, and the path search is compared with a slow
 * count of every way on random boards.
 */
#include "rules/ai/computer_player.h"

#include <gmock/gmock.h>

#include <map>

#include "board_picture.h"
#include "engine/core/random.h"
#include "rules/ai/geometry.h"
#include "rules/ai/safety.h"
#include "rules/ai/shortest_path.h"

namespace {

// The limits are 10 for chasing the same target and 50 for plain moves. Both counters start at
// their defaults, so a test of the draw limits sets them on the returned turn.
DCAI::Turn TurnOf(const char* picture, Side side = kRed) {
    return {.board = BoardOf(picture), .side = side, .sameTargetLimit = 10, .continuousMoveLimit = 50};
}

/// The best actions in alphabetical order: "o12" opens (1, 2), "00-01" steps, "00x01" captures; "*2" is a weight.
std::string Best(const DCAI::Turn& turn) {
    const auto name = [](DCPoint square) { return std::to_string(square.row) + std::to_string(square.col); };
    // An action listed several times adds to its weight, and the map's order makes the text
    // independent of the order in which the actions were found.
    std::map<std::string, int> weights;
    for (const auto& [source, target, action] : DCAI::GetBestActions(turn)) {
        switch (action) {
            case DCAction::Open: ++weights['o' + name(source)]; break;
            case DCAction::Move: ++weights[name(source) + '-' + name(target)]; break;
            case DCAction::Eat: ++weights[name(source) + 'x' + name(target)]; break;
            case DCAction::Lose: ++weights["resign"]; break;
        }
    }
    std::string text;
    for (const auto& [action, weight] : weights) {
        text += (text.empty() ? "" : " ") + action + (weight > 1 ? '*' + std::to_string(weight) : "");
    }
    return text;
}

/// The ways of exactly `steps` steps, by trying them all.
int CountWays(const Board& board, DCPoint from, DCPoint destination, int steps) {
    // Squares further away than the steps left cannot lead to the destination, which keeps the
    // recursion small.
    if (std::abs(from.row - destination.row) + std::abs(from.col - destination.col) > steps) return 0;
    // The destination holds a piece, so the walk over empty squares does not enter it early. With
    // one step left, the test above leaves only its neighbours, and each has one way to finish.
    if (steps == 1) return 1;
    int ways = 0;
    for (const DCPoint next : DCAI::GetEmptyNeighbors(board, from)) {
        ways += CountWays(board, next, destination, steps - 1);
    }
    return ways;
}

}  // namespace

// A weight can be counted by hand: in "A . ...h" the horse is 2 rows and 3 columns away. After a
// step right, 2 rows and 2 columns remain, which gives 6 ways; after a step down, 1 row and 3
// columns remain, which gives 4. Hence "00-01*6 00-10*4". In "cS. .e" the soldier may go to (0, 2)
// because the square it leaves was the cannon's only screen.
TEST(ComputerPlayer, Judges) {
    const struct {
        const char* what;
        const char* board;
        const char* best;
        Side side = kRed;
    } cases[] = {
        {"anything is opened first", "?? ?", "o00 o01 o10", {}},
        {"a soldier takes the general at any risk", "Sga ?", "00x01"},
        {"a threatened piece escapes", "eH. .?", "01-02"},
        {"but not into a cannon's fire", "eH.?c .?", "o03*2"},
        {"the square it leaves screens nothing", "cS. .e", "01-02"},
        {"a capture wins a tie with an escape", "rH....Ah", "06x07"},
        {"the smallest gain is taken", "Ase ?", "00x01"},
        {"a capture that loses more than it gains is left", "Asg ?", "o10"},
        {"a cannon gives itself for a guard", "C?ag ?", "00x02"},
        {"but not for a horse", "C?he", "o01"},
        {"a super chariot likewise", "R.ag ?", "00x02", kRedWithSuperChariot},
        {"the richer prey is approached", "s..A..e", "03-04"},
        {"each shortest path gives its first step a chance", "A . ...h", "00-01*6 00-10*4"},
        {"prey that is too far away is left", "A......s ?", "o10"},
        {"an open keeps away from strong enemies", "c?h ?", "o10"},
        {"but also bears the threats to the squares weighed before it", "c? ? h", "o01 o10"},
        {"the most valuable piece wanders", "H......A . . ...g", "07-06 07-17"},
        {"no safe step is left", "H.e .e", "resign"},
    };
    for (const auto& [what, board, best, side] : cases) EXPECT_EQ(Best(TurnOf(board, side)), best) << what;
}

TEST(ComputerPlayer, SteersClearOfTheDrawLimits) {
    DCAI::Turn turn = TurnOf("A.h . . ?");
    turn.continuousMoveCounter = 48;
    EXPECT_EQ(Best(turn), "00-01");
    // A plain move would now be the fiftieth and draw the game, so opening is better. At 48 the
    // same step only reaches 49.
    turn.continuousMoveCounter = 49;
    EXPECT_EQ(Best(turn), "o30");

    turn.continuousMoveCounter = 0;
    // Bit 2 stands for the horse, because BoardOf numbers a piece by its square. Stepping to (0,
    // 1) would threaten it again and bring the counter from 9 to the limit of 10.
    turn.chase = {.m_iSameTargetCounter = 9, .m_LastTargetList = TargetList().set(2)};
    EXPECT_EQ(Best(turn), "o30");
}

// The guardian stands on (0, 0) and must be able to strike back at the piece that attacks its
// neighbour. "AHe" scores because the guard can take the elephant, while "RHe" gives 0 because a
// chariot cannot. In "AHs" the soldier is no threat to the horse, so there is nothing to answer.
TEST(ComputerPlayer, ValuesAGuardianByWhatItCanAnswer) {
    const struct {
        const char* board;
        int score;
        Side side = kRed;
    } cases[] = {
        {"AHe", 2},
        {"RHe", 0},
        {"AHs", 0},
        {"HE?c", 7},
        {"SE?c", 0},
        {"C?Ea", 7},
        {"R.Ea", 0},
        {"R.Ea", 5, kRedWithSuperChariot},
        {"HE.r", 0, kRedWithSuperChariot},
        {"AE.r", 5, kRedWithSuperChariot},
    };
    for (const auto& [board, score, side] : cases) {
        EXPECT_EQ(DCAI::GetDefenseScore(BoardOf(board), side, {0, 0}), score) << board;
    }
}

TEST(ShortestPath, AgreesWithTryingEveryWay) {
    constexpr int kLongest = 10;
    // A fixed seed gives the same boards in each run, so a round number in a failure can be
    // reproduced.
    Random::Seed(1);
    for (int round = 0; round < 300; ++round) {
        Board board;
        for (auto& square : board) {
            if (Random::Range(0, 4) == 0) square = Piece();
        }
        const DCPoint from = kSquares[Random::Range(0, kSquareCount)];
        const DCPoint to = kSquares[Random::Range(0, kSquareCount)];
        if (from == to) continue;
        // Both ends must be occupied: the walk then neither returns to its start nor passes
        // through its goal.
        board[from] = board[to] = Piece();

        std::vector<std::tuple<int, int, int>> expected, found;
        // Two is the shortest way that has an empty first step. The search stops at the first
        // length that reaches the goal, so only shortest ways are expected.
        for (int step = 2; step <= kLongest && expected.empty(); ++step) {
            for (const DCPoint next : DCAI::GetEmptyNeighbors(board, from)) {
                if (const int ways = CountWays(board, next, to, step - 1)) {
                    expected.emplace_back(next.Index(), step, ways);
                }
            }
        }
        for (const auto [next, step, count] : DCAI::GetShortestPath(board, from, to)) {
            // Longer paths may well exist, but the slow count stops at kLongest and has nothing to
            // compare them with.
            if (step <= kLongest) found.emplace_back(next.Index(), step, count);
        }
        ASSERT_THAT(found, testing::UnorderedElementsAreArray(expected)) << "round " << round;
    }
}
