#pragma once

#include <QDateTime>

/// Wall-clock time.
namespace Clock {

/// The local date and time.
QDateTime Now();
/// Milliseconds since the epoch.
qint64 NowMs();
/// Detaches from the system clock: it is now `time`, and goes on with the frame loop's unscaled time.
void Set(const QDateTime& time);

}  // namespace Clock
