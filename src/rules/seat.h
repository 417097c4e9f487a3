#pragma once

#include <QString>

#include <array>
#include <optional>

/// A table has the positions 0 and 1.
constexpr int kSeatCount = 2;
inline constexpr std::array<int, kSeatCount> kSeats{0, 1};

template <class T>
using PerSeat = std::array<T, kSeatCount>;

constexpr bool IsSeat(int position) { return position == 0 || position == 1; }
constexpr int OtherSeat(int position) { return 1 - position; }

/// The position that a field from outside names, or none if it is neither 0 nor 1.
std::optional<int> ParseSeat(const QString& text);
