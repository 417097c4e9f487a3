#pragma once

#include "rules/ai/same_target.h"
#include "rules/board.h"

enum class BoardInfo {
    None,
    CanMove,
    /// The step would reach the same-target limit.
    CannotMove,
    CanEat,
};

/// What the selected piece may do on each square. The table's overlays follow it.
using Hints = Grid<BoardInfo>;

namespace DCAI {

/// Replaces all hints with the steps and captures of the piece on `source`.
void SetBoardState(const Board& board, Side side, DCPoint source, const Chase& chase, int sameTargetLimit,
                   Hints& boardState);

/// Adds the face-down pieces that the piece on `source` may attack in the mode ReverseContinuousEat.
void SetContinuousEatBoardState(const Board& board, Side side, DCPoint source, Hints& boardState);

}  // namespace DCAI
