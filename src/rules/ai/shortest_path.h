#pragma once

#include "rules/ai/small_list.h"
#include "rules/board.h"

namespace DCAI {

/// The shortest paths that begin with the same step.
struct ShortestPath {
    DCPoint next;
    /// The length, counting the last step onto the destination.
    int step = 0;
    /// How many there are.
    int count = 0;
};

/// The shortest ways over empty squares between two pieces. A way crosses at least one square, so a piece next door
/// is reached only by a detour.
SmallList<ShortestPath, 4> GetShortestPath(const Board& board, DCPoint beginning, DCPoint destination);

}  // namespace DCAI
