/*
 * Picks the garden's background by index or, for an index outside the list, by the hour: 16:00 is
 * evening, 20:00 night.
 */
#include "shell/app_bg.h"

#include "engine/core/clock.h"

REGISTER_QML_TYPE(AppBG);

namespace {

enum TimeOfDay { Day, Evening, Night };

constexpr TimeOfDay TimeOfDayAt(int hour) {
    if (hour < 6 || hour >= 20) return Night;
    return hour >= 16 ? Evening : Day;
}

}  // namespace

Sprite AppBG::GetBG(int index) const { return m_BG.value(index, m_BG.value(TimeOfDayAt(Clock::Now().time().hour()))); }
