#pragma once

#include <QHashFunctions>

/// Room kept free at the edges of the screen, in pixels.
struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static const Insets zeroInsets;

    bool operator==(const Insets&) const = default;
    friend size_t qHash(const Insets& insets, size_t seed = 0) {
        return qHashMulti(seed, insets.left, insets.top, insets.right, insets.bottom);
    }
};

inline constexpr Insets Insets::zeroInsets{};
