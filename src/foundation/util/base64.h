#pragma once

#include <QString>

#include <optional>

namespace YUtil {

/// Standard Base64 with its padding; white space is skipped. None for anything else.
inline std::optional<QByteArray> FromBase64(const QString& text) {
    const QByteArray digits = text.toUtf8().simplified().replace(" ", "");
    const auto bytes = QByteArray::fromBase64Encoding(digits, QByteArray::AbortOnBase64DecodingErrors);
    return bytes && digits.size() % 4 == 0 ? std::optional(*bytes) : std::nullopt;
}

}  // namespace YUtil
