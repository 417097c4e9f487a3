#pragma once

#include <QString>

#include <array>
#include <optional>

constexpr int kRows = 4;
constexpr int kColumns = 8;
constexpr int kSquareCount = kRows * kColumns;

/// A square of the board; row 0 is the top row. It travels as the decimal of row * 16 + col.
struct DCPoint {
    int row = 0;
    int col = 0;

    /// No square.
    static const DCPoint Null;

    /// Any text gives a point, but not always one on the board: "-1" is (15, 15). See ParseSquare.
    static DCPoint Parse(const QString& text);
    QString ToString() const;

    constexpr bool IsOnBoard() const { return row >= 0 && row < kRows && col >= 0 && col < kColumns; }
    /// The place in row-major order.
    constexpr int Index() const { return row * kColumns + col; }

    constexpr DCPoint operator+(DCPoint step) const { return {row + step.row, col + step.col}; }
    constexpr bool operator==(const DCPoint&) const = default;
};

inline constexpr DCPoint DCPoint::Null{-1, -1};

/// Every square in row-major order, which is the order of all board scans.
inline constexpr std::array<DCPoint, kSquareCount> kSquares = [] {
    std::array<DCPoint, kSquareCount> squares;
    for (int i = 0; i < kSquareCount; ++i) squares[i] = {i / kColumns, i % kColumns};
    return squares;
}();

/// The square that a field from outside names, or none if it lies off the board.
std::optional<DCPoint> ParseSquare(const QString& text);
