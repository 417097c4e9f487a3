#pragma once

#include "rules/board.h"

/// What threatens a piece, and what a piece protects.
namespace DCAI {

bool IsUnderCannonFire(const Board& board, Side side, DCPoint square);
/// An enemy super chariot has an open line to `square`.
bool IsUnderChariotFire(const Board& board, Side side, DCPoint square);

/// Whether the piece on `source` would be safe on `target`; pass the same square twice to ask about where it stands.
/// A piece that moves no longer screens anything on the square it leaves.
bool IsSafePosition(const Board& board, Side side, DCPoint source, DCPoint target);

/// The value that `guardian` saves for the threatened own piece on `source`: all of it, or nothing if some attacker
/// is more than the guardian can answer.
int CheckGuardian(const Board& board, Side side, DCPoint source, const Piece& guardian);

/// The value of the threatened own pieces that the piece on `source` protects.
int GetDefenseScore(const Board& board, Side side, DCPoint source);

}  // namespace DCAI
