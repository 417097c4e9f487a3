#include "engine/core/clock.h"

#include <optional>

#include "engine/core/frame_loop.h"

namespace {

/// The wall-clock time at which game time began, once the clock has been set.
std::optional<qint64> s_OriginMs;

qint64 GameMs() { return qRound64(Time::Unscaled() * 1000); }

}  // namespace

QDateTime Clock::Now() { return QDateTime::fromMSecsSinceEpoch(NowMs()); }

qint64 Clock::NowMs() { return s_OriginMs ? *s_OriginMs + GameMs() : QDateTime::currentMSecsSinceEpoch(); }

void Clock::Set(const QDateTime& time) { s_OriginMs = time.toMSecsSinceEpoch() - GameMs(); }
