/*
 * Judges danger by looking outwards from the threatened square, since a cannon or chariot found by
 * its own kind of scan can strike back along the same line. IsSafePosition joins these line checks
 * with a rank check next door. GetDefenseScore uses it to find threatened own pieces and asks
 * CheckGuardian whether a neighbour could recapture.
 */
#include "rules/ai/safety.h"

#include <algorithm>

#include "rules/ai/geometry.h"

namespace DCAI {
namespace {

bool HasEnemy(const Board& board, Side side, const Neighbors& squares, auto isMeant) {
    return std::ranges::any_of(squares,
                               [&](DCPoint square) { return side.IsEnemy(*board[square]) && isMeant(*board[square]); });
}

/// A cannon captures only by jumping.
bool TakesNextDoor(const Piece& attacker, const Piece& victim) {
    return !attacker.IsCannon() && attacker.CanTake(victim);
}

}  // namespace

bool IsUnderCannonFire(const Board& board, Side side, DCPoint square) {
    return HasEnemy(board, side, GetCannonNeighbor(board, square), [](const Piece& enemy) { return enemy.IsCannon(); });
}

bool IsUnderChariotFire(const Board& board, Side side, DCPoint square) {
    return side.isSuperChariot && HasEnemy(board, side, GetChariotNeighbor(board, square),
                                           [](const Piece& enemy) { return enemy.IsChariot(); });
}

bool IsSafePosition(const Board& board, Side side, DCPoint source, DCPoint target) {
    const auto takesIt = [&](const Piece& enemy) { return TakesNextDoor(enemy, *board[source]); };
    if (HasEnemy(board, side, GetNeighborPieces(board, target), takesIt)) return false;

    // With a cannon on (0, 0), a screen on (0, 1) and the piece going from (0, 2) to (0, 3), the
    // cannon is found only once (0, 2) is empty.
    Board vacated = board;
    vacated[source].reset();
    return !IsUnderCannonFire(vacated, side, target) && !IsUnderChariotFire(vacated, side, target);
}

int CheckGuardian(const Board& board, Side side, DCPoint source, const Piece& guardian) {
    const Piece& ward = *board[source];
    // An attacker that outranks the guardian can't be recaptured next door, so the ward would be
    // lost for nothing.
    const auto getsAway = [&](const Piece& enemy) { return TakesNextDoor(enemy, ward) && enemy.Outranks(guardian); };
    if (HasEnemy(board, side, GetNeighborPieces(board, source), getsAway)) return 0;
    // A soldier can't take a cannon that has landed next door, while a horse can.
    if (guardian.Character <= Piece::CharacterCannon && IsUnderCannonFire(board, side, source)) return 0;
    // The bound is strict because a chariot takes an equal chariot.
    if (guardian.Character < Piece::CharacterChariot && IsUnderChariotFire(board, side, source)) return 0;
    return side.Score(ward);
}

int GetDefenseScore(const Board& board, Side side, DCPoint source) {
    int score = 0;
    for (const auto [square, isDirect] : GetReach(board, source, side.isSuperChariot)) {
        if (!side.IsOwn(*board[square]) || IsSafePosition(board, side, square, square)) continue;
        // A guardian that jumps or runs along a line recaptures whatever the rank, so the ward
        // counts in full.
        score += isDirect ? CheckGuardian(board, side, square, *board[source]) : side.Score(*board[square]);
    }
    return score;
}

}  // namespace DCAI
