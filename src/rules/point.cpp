/*
 * Packs a square into one number, with four bits for the column: (2, 5) travels as 37.
 */
#include "rules/point.h"

#include "foundation/util/numbers.h"

DCPoint DCPoint::Parse(const QString& text) {
    const int value = YUtil::StrToI(text);
    return {(value >> 4) & 15, value & 15};
}

QString DCPoint::ToString() const { return QString::number((row << 4) | col); }

// Parsed fields run from 0 to 15, so (4, 0) can arrive and is refused.
std::optional<DCPoint> ParseSquare(const QString& text) {
    const DCPoint point = DCPoint::Parse(text);
    return point.IsOnBoard() ? std::optional(point) : std::nullopt;
}
