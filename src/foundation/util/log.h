#pragma once

#include <QString>

namespace YUtil {

/// Writes the first 1024 characters of `log` to the error log.
inline void LogError(const QString& log) {
    constexpr int kLongestLog = 1024;
    qWarning("[YLib] %s", qUtf8Printable(log.left(kLongestLog)));
}

}  // namespace YUtil
