/*
 * Tosses a coin and shuffles a container in place, both with the engine's random numbers.
 */
#pragma once

#include <ranges>

#include "engine/core/random.h"

namespace YUtil {

inline bool RandBool() { return Random::Range(0.0, 1.0) < 0.5; }

/// Fisher-Yates, from the end.
template <std::ranges::random_access_range Items>
void Shuffle(Items& items) {
    const auto first = std::ranges::begin(items);
    // An empty container starts at -1 and is left alone.
    for (int i = static_cast<int>(std::ranges::size(items)) - 1; i > 0; --i) {
        std::ranges::iter_swap(first + i, first + Random::Range(0, i + 1));
    }
}

}  // namespace YUtil
