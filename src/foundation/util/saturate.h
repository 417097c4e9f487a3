#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace YUtil {

/// The int nearest to `value`. A stored count may come from outside, so a sum with it is formed in 64 bits.
constexpr int Saturate(qint64 value) {
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace YUtil
