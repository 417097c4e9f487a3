#pragma once

#include "engine/core/clock.h"

namespace YUtil {

/// Unix milliseconds.
inline qint64 CurrentTimeMillis() { return Clock::NowMs(); }

/// The local date and time of the given Unix milliseconds; 0 means now.
inline QDateTime CurrentTime(qint64 timeMillis = 0) {
    return timeMillis == 0 ? Clock::Now() : QDateTime::fromMSecsSinceEpoch(timeMillis);
}

}  // namespace YUtil
