/*
 * Picks a badge by level and size, and skips an unchanged one.
 */
#include "panels/widgets/user_level.h"

REGISTER_QML_TYPE(UserLevel);

void UserLevel::SetLevel(int level, bool isSmall) {
    constexpr int kHighestLevel = 21;
    // Clamping before the comparison makes level 25 after level 21 count as unchanged.
    level = std::clamp(level, 1, kHighestLevel);
    if (level == m_iLevel && isSmall == m_isSmall) return;
    m_iLevel = level;
    m_isSmall = isSmall;
    m_Level->SetLocalized({"Level", Format(u"{0}Level{1}", {isSmall ? "Small" : "", level})});
}
