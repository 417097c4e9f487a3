/*
 * Checks which background AppBG gives at each edge of the day's three periods, with the clock set
 * by hand.
 */
#include "shell/app_bg.h"

#include "engine/core/clock.h"
#include "support/rig.h"

using AppBGTest = Rig;

TEST_F(AppBGTest, TheDefaultBackgroundFollowsTheHour) {
    const auto* backgrounds = Spawn<AppBG>("AppBG", nullptr);
    // Each pair straddles a change: 5:59 is still night and 6:00 is day. Index 1 names its
    // background whatever the hour.
    const std::pair<QTime, QString> cases[] = {{{5, 59}, "bg/night"},    {{6, 0}, "bg/day"},
                                               {{15, 59}, "bg/day"},     {{16, 0}, "bg/evening"},
                                               {{19, 59}, "bg/evening"}, {{20, 0}, "bg/night"}};
    for (const auto& [time, key] : cases) {
        Clock::Set(QDateTime({2026, 3, 14}, time));
        EXPECT_EQ(backgrounds->GetBG(-1).Key(), key);
        EXPECT_EQ(backgrounds->GetBG(1).Key(), "bg/evening");
    }
}
