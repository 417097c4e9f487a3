/*
 * Finds what a piece can reach by scanning outwards from its square in four directions. The
 * neighbour scans look one step away, while the cannon and chariot scans follow whole lines
 * through NextPiece. GetReach picks the scans that suit the piece, and GetCaptures narrows its
 * result to enemies that may be taken.
 */
#include "rules/ai/geometry.h"

#include <cstdlib>

namespace DCAI {
namespace {

constexpr std::array<DCPoint, 4> kDirections{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

/// The first occupied square beyond `from`, or a point off the board.
DCPoint NextPiece(const Board& board, DCPoint from, DCPoint direction) {
    // IsOnBoard has to be tested first, since Grid asserts that its index is on the board. A start
    // that is already off the board comes straight back, which lets the cannon scan run this twice
    // without a check in between.
    DCPoint square = from + direction;
    while (square.IsOnBoard() && !board[square]) square = square + direction;
    return square;
}

Neighbors GetNeighbor(DCPoint source, auto isWanted) {
    Neighbors found;
    for (const DCPoint direction : kDirections) {
        const DCPoint square = source + direction;
        if (square.IsOnBoard() && isWanted(square)) found.push_back(square);
    }
    return found;
}

}  // namespace

Neighbors GetEmptyNeighbors(const Board& board, DCPoint source) {
    return GetNeighbor(source, [&](DCPoint square) { return !board[square]; });
}

Neighbors GetNeighborPieces(const Board& board, DCPoint source) {
    return GetNeighbor(source, [&](DCPoint square) { return board[square].has_value(); });
}

Neighbors GetCannonNeighbor(const Board& board, DCPoint source) {
    Neighbors found;
    for (const DCPoint direction : kDirections) {
        // From (0, 0) with pieces on (0, 2) and (0, 5), the scan to the right finds its screen on
        // (0, 2) and lands on (0, 5).
        const DCPoint screen = NextPiece(board, source, direction);
        const DCPoint target = NextPiece(board, screen, direction);
        if (target.IsOnBoard()) found.push_back(target);
    }
    return found;
}

Neighbors GetChariotNeighbor(const Board& board, DCPoint source) {
    Neighbors found;
    for (const DCPoint direction : kDirections) {
        const DCPoint target = NextPiece(board, source, direction);
        // A piece next door is left out because GetReach has it from GetNeighborPieces; listed
        // twice, it could overrun the four places there.
        if (target.IsOnBoard() && !isNeighbor(source, target)) found.push_back(target);
    }
    return found;
}

bool isNeighbor(DCPoint source, DCPoint target) {
    return std::abs(source.row - target.row) + std::abs(source.col - target.col) == 1;
}

// `source` must be occupied, as its piece is read unchecked.
SmallList<Reach, 4> GetReach(const Board& board, DCPoint source, bool isSuperChariot) {
    const Piece& piece = *board[source];
    SmallList<Reach, 4> reach;
    if (piece.IsCannon()) {
        for (const DCPoint square : GetCannonNeighbor(board, source)) reach.push_back({square, false});
    } else {
        for (const DCPoint square : GetNeighborPieces(board, source)) reach.push_back({square, true});
    }
    // A line is open only where nothing stands next door, so it is still one square per direction.
    if (isSuperChariot && piece.IsChariot()) {
        for (const DCPoint square : GetChariotNeighbor(board, source)) reach.push_back({square, false});
    }
    return reach;
}

SmallList<Reach, 4> GetCaptures(const Board& board, Side side, DCPoint source) {
    SmallList<Reach, 4> captures;
    for (const Reach& reach : GetReach(board, source, side.isSuperChariot)) {
        const Piece& target = *board[reach.position];
        // IsEnemy rejects face-down pieces, so none of them is listed here.
        if (side.IsEnemy(target) && (!reach.isDirect || board[source]->CanTake(target))) captures.push_back(reach);
    }
    return captures;
}

}  // namespace DCAI
