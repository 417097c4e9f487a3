#pragma once

#include <vector>

#include "rules/board.h"
#include "rules/game_fields.h"
#include "rules/game_table.h"

/// A game in play, as the server describes it to somebody who joins.
struct Snapshot {
    /// Throws MalformedInstruction.
    explicit Snapshot(const GameFields& fields);

    int bet = 0;
    ChessGameTable::State tableState{};
    /// The position that is to move, or -1.
    int token = -1;
    Board board;
    /// What each position has captured, in order.
    PerSeat<std::vector<Piece>> prisoners;
    PerSeat<int> color{};
    PerSeat<std::optional<DCPoint>> lastMove;
    int toContinuousMoveLimit = -1;
    int toSameTargetLimit = -1;
};
