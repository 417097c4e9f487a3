/*
 * Reads a seat number from text and rejects other numbers.
 */
#include "rules/seat.h"

#include "foundation/util/numbers.h"

std::optional<int> ParseSeat(const QString& text) {
    const int position = YUtil::StrToI(text);
    return IsSeat(position) ? std::optional(position) : std::nullopt;
}
