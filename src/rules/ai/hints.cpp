/*
 * Turns the reach of one piece into a mark per square: SetBoardState starts afresh and
 * SetContinuousEatBoardState adds to what is there, so it has to run second when both are wanted.
 */
#include "rules/ai/hints.h"

#include "rules/ai/geometry.h"

namespace DCAI {

void SetBoardState(const Board& board, Side side, DCPoint source, const Chase& chase, int sameTargetLimit,
                   Hints& boardState) {
    boardState = {};
    for (const Reach& capture : GetCaptures(board, side, source)) boardState[capture.position] = BoardInfo::CanEat;

    // Moving another piece would restart the count, so only the piece that moved last can have a
    // step barred.
    const bool isChaser = board[source]->ID == chase.m_iLastMovedID;
    for (const DCPoint step : GetEmptyNeighbors(board, source)) {
        const bool isBarred = isChaser && chase.WouldReachLimit(board, side, source, step, sameTargetLimit);
        boardState[step] = isBarred ? BoardInfo::CannotMove : BoardInfo::CanMove;
    }
}

void SetContinuousEatBoardState(const Board& board, Side side, DCPoint source, Hints& boardState) {
    for (const Reach& reach : GetReach(board, source, side.isSuperChariot)) {
        if (!board[reach.position]->IsFaceUp()) boardState[reach.position] = BoardInfo::CanEat;
    }
}

}  // namespace DCAI
