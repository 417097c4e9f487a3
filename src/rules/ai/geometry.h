#pragma once

#include "rules/ai/small_list.h"
#include "rules/board.h"

/// Which squares a piece reaches. Every scan goes up, left, down, right, and stays on the board.
namespace DCAI {

/// At most one square per direction.
using Neighbors = SmallList<DCPoint, 4>;

Neighbors GetEmptyNeighbors(const Board& board, DCPoint source);
/// The occupied squares next to `source`.
Neighbors GetNeighborPieces(const Board& board, DCPoint source);
/// Where a cannon lands: the first piece behind exactly one screen.
Neighbors GetCannonNeighbor(const Board& board, DCPoint source);
/// Where a super chariot lands: the first piece of a line, if at least one empty square lies before it.
Neighbors GetChariotNeighbor(const Board& board, DCPoint source);

bool isNeighbor(DCPoint source, DCPoint target);

/// A piece within another's reach, whatever its colour and whichever way up it lies.
struct Reach {
    DCPoint position;
    /// It stands next door, where rank decides. A jump or a run along a line takes any rank.
    bool isDirect = false;
};

/// What the piece on `source` reaches: a cannon by jumping, any other piece next door, a super chariot along its
/// lines as well.
SmallList<Reach, 4> GetReach(const Board& board, DCPoint source, bool isSuperChariot);

/// The enemy pieces that the piece on `source` may capture.
SmallList<Reach, 4> GetCaptures(const Board& board, Side side, DCPoint source);

}  // namespace DCAI
