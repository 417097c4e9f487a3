#pragma once

#include <bitset>

#include "rules/board.h"

/// Pieces by their IDs.
using TargetList = std::bitset<Piece::kSetSize>;

namespace DCAI {

/// Whether the piece on `source` still threatens any of the remembered enemies. The list is narrowed to those; an
/// empty list starts anew from the piece's present threats, which does not count as chasing yet.
bool CheckSameTarget(const Board& board, Side side, DCPoint source, TargetList& lastTargetList);

}  // namespace DCAI

/// How long one seat has been chasing the same enemies with one piece. The referee keeps one per seat to end an
/// endless chase in a draw, and the table keeps the player's own for the hints.
struct Chase {
    int m_iSameTargetCounter = 0;
    /// The piece that the seat last opened, moved or captured with.
    int m_iLastMovedID = -1;
    /// Lives for the whole game: only a repeated move of one piece changes it.
    TargetList m_LastTargetList;

    /// The seat has opened `piece`, or captured with it.
    void Restart(const Piece& piece);
    /// The seat has moved a piece to `target`, and `board` already shows it there.
    void RecordMove(const Board& board, Side side, DCPoint target);

    /// Whether only one chasing move is left before the limit, and the step from `source` to `target` would be it.
    bool WouldReachLimit(const Board& board, Side side, DCPoint source, DCPoint target, int sameTargetLimit) const;
};
