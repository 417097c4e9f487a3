/*
 * Checks the marks shown for a selected piece and the chase counter that can bar some of its
 * steps. Marks writes the marked squares as text, in board order. SetBoardState is given the chase
 * so far and the limit, while RecordMove is what advances the counter after a move.
 */
#include "rules/ai/hints.h"

#include <gmock/gmock.h>

#include "board_picture.h"

namespace {

constexpr int kLimit = 10;

/// The marked squares by row, column and mark: 'm' a step, '!' a barred step, 'x' a capture.
std::string Marks(const Hints& hints) {
    std::string marks;
    for (const DCPoint square : kSquares) {
        if (hints[square] == BoardInfo::None) continue;
        if (!marks.empty()) marks += ' ';
        // The mark's number indexes " m!x", so the text depends on the order of the BoardInfo
        // values. None is 0 and was skipped above.
        marks += std::to_string(square.row) + std::to_string(square.col) + " m!x"[int(hints[square])];
    }
    return marks;
}

}  // namespace

TEST(Hints, MarkStepsAndCaptures) {
    const struct {
        const char* board;
        DCPoint source;
        Side side;
        const char* marks;
        const char* withFaceDown;
    } cases[] = {
        {".h eHs .?", {1, 1}, kRed, "01x 12x", "01x 12x 21x"},
        {"GS s", {0, 0}, kRed, "", ""},
        {"C.?.gs s . ?", {0, 0}, kRed, "01m 04x", "01m 04x 30x"},
        {"CsS.g ?", {0, 0}, kRed, "", ""},
        {"R..g . . ?", {0, 0}, kRed, "01m 10m", "01m 10m"},
        {"R..gs . . ?", {0, 0}, kRedWithSuperChariot, "01m 03x 10m", "01m 03x 10m 30x"},
        {"Rg.s h", {0, 0}, kRedWithSuperChariot, "10x", "10x"},
    };
    // One object serves both functions in all cases, so each call must clear the marks of the one
    // before. In the third picture the cannon jumps the soldier on (1, 0), but (3, 0) is marked
    // only where face-down prey counts.
    Hints hints;
    for (const auto& [picture, source, side, marks, withFaceDown] : cases) {
        SCOPED_TRACE(picture);
        DCAI::SetBoardState(BoardOf(picture), side, source, {}, kLimit, hints);
        EXPECT_EQ(Marks(hints), marks);
        DCAI::SetContinuousEatBoardState(BoardOf(picture), side, source, hints);
        EXPECT_EQ(Marks(hints), withFaceDown);
    }
}

TEST(Hints, BarTheStepThatWouldChaseOnceTooOften) {
    const Board board = BoardOf("h .A");
    const DCPoint guard{1, 1};
    const auto marks = [&](int counter, int lastMovedID) {
        Hints hints;
        DCAI::SetBoardState(board, kRed, guard, {counter, lastMovedID, TargetList().set(0)}, kLimit, hints);
        return Marks(hints);
    };
    // From (1, 1) the steps to (0, 1) and (1, 0) would threaten the horse on (0, 0) again and
    // raise the counter to 10. The other two lead away. A counter of 8, or another piece having
    // moved last, bars nothing.
    EXPECT_EQ(marks(kLimit - 1, guard.Index()), "01! 10! 12m 21m");
    EXPECT_EQ(marks(kLimit - 2, guard.Index()), "01m 10m 12m 21m");
    EXPECT_EQ(marks(kLimit - 1, 5), "01m 10m 12m 21m");
}

TEST(Chase, CountsWhileOnePieceKeepsThreateningTheSameEnemy) {
    Board board = BoardOf("h..a . A");
    DCPoint guard{2, 0};
    Chase chase;
    const auto moveTo = [&](DCPoint target) {
        // Moved gets the old square while guard takes the new one. The step from (1, 0) to (0, 1)
        // is diagonal, so these are placements for the counter and not legal moves.
        board = Moved(board, std::exchange(guard, target), target);
        chase.RecordMove(board, kRed, target);
        return chase.m_iSameTargetCounter;
    };
    EXPECT_EQ(moveTo({1, 0}), 0) << "another piece than last time";
    EXPECT_EQ(moveTo({0, 1}), 0) << "the horse is only remembered";
    EXPECT_EQ(moveTo({1, 0}), 1);
    EXPECT_EQ(moveTo({0, 1}), 2);
    EXPECT_EQ(moveTo({0, 2}), 0);
    EXPECT_EQ(moveTo({1, 3}), 0);
    EXPECT_EQ(moveTo({0, 4}), 0) << "an equal is not being chased";
}
