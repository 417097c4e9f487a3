#pragma once

#include <QString>

namespace UMO {

/// A duration in every unit from its largest down to seconds.
QString FormatTotalTime(int secs);
/// A duration in its largest unit alone.
QString FormatShortTime(int secs);

}  // namespace UMO
