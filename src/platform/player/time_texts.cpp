/*
 * Splits seconds into units and puts them into a language text chosen by how many units there are.
 * Both formatters rely on Units leaving at least one.
 */
#include "platform/player/time_texts.h"

#include "engine/core/format.h"
#include "foundation/config/language.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

/// Days, hours, minutes and seconds, without the leading ones that are 0.
FormatArgs Units(int secs) {
    // 93784 gives 1, 2, 3, 4. 3605 gives 0, 1, 0, 5 and is cut to 1, 0, 5: zeros inside stay, and
    // 0 seconds keeps its single 0.
    FormatArgs units{secs / kDay, secs % kDay / kHour, secs % kHour / kMinute, secs % kMinute};
    while (units.size() > 1 && units.first() == 0) units.removeFirst();
    return units;
}

}  // namespace

QString UMO::FormatTotalTime(int secs) {
    const FormatArgs units = Units(secs);
    return Format(Language::Get("txt_totaltime_" + QString::number(units.size())), units);
}

QString UMO::FormatShortTime(int secs) {
    const FormatArgs units = Units(secs);
    // The key still counts all units, which tells the text its unit: 3605 uses "txt_shorttime_3"
    // with 1.
    return Format(Language::Get("txt_shorttime_" + QString::number(units.size())), {units.first()});
}
