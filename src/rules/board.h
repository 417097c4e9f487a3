#pragma once

#include <cassert>

#include "rules/piece.h"
#include "rules/point.h"

/// One value per square. Iteration is in row-major order.
template <class T>
class Grid {
public:
    constexpr T& operator[](DCPoint square) { return m_Cells[IndexOf(square)]; }
    constexpr const T& operator[](DCPoint square) const { return m_Cells[IndexOf(square)]; }

    constexpr auto begin() { return m_Cells.begin(); }
    constexpr auto end() { return m_Cells.end(); }
    constexpr auto begin() const { return m_Cells.begin(); }
    constexpr auto end() const { return m_Cells.end(); }

private:
    static constexpr int IndexOf(DCPoint square) {
        assert(square.IsOnBoard());
        return square.Index();
    }

    std::array<T, kSquareCount> m_Cells{};
};

using Board = Grid<std::optional<Piece>>;

/// The board after the piece on `source` has gone to `target`, in place of whatever stood there.
[[nodiscard]] constexpr Board Moved(Board board, DCPoint source, DCPoint target) {
    board[target] = board[source];
    board[source].reset();
    return board;
}

/// Whose eyes a board is seen through, and by which rules. Face-down pieces belong to nobody.
struct Side {
    /// Negative until the game's first piece is opened.
    int myColor = -1;
    bool isSuperChariot = false;

    constexpr bool IsOwn(const Piece& piece) const { return piece.IsFaceUp() && piece.Color == myColor; }
    constexpr bool IsEnemy(const Piece& piece) const { return piece.IsFaceUp() && piece.Color != myColor; }
    constexpr int Score(const Piece& piece) const { return piece.GetScore(isSuperChariot); }
};
