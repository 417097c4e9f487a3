/*
 * Checks what the start of the app sets up and the table state it keeps in globals. The start
 * tests run App::Init and look at the managers, the stored switches and the formatter it hands to
 * the platform. The table tests write the globals directly and read them back through App's
 * functions, so each case first sets the values it depends on.
 */
#include "shell/app.h"

#include "foundation/sound/sound_manager.h"
#include "platform/managers/bg_manager.h"
#include "platform/player/time_texts.h"
#include "platform/settings.h"
#include "platform/startup.h"
#include "platform/state/client.h"
#include "platform/state/hooks.h"
#include "platform/state/managers.h"
#include "platform/state/user.h"
#include "shell/game_state.h"
#include "support/rig.h"

using AppStart = Rig;

TEST_F(AppStart, RunsOnceAndAppliesTheStoredSoundSwitches) {
    ASSERT_TRUE(UMO::Init());
    UMO::SetBool("EnableBGM", false);
    ASSERT_TRUE(App::Init());
    ASSERT_TRUE(UMO::g_BG && UMO::g_Sound);
    EXPECT_FALSE(UMO::g_Sound->EnableBGM);
    EXPECT_TRUE(UMO::g_Sound->EnableSE);
    EXPECT_THAT(UMO::g_strFullVersion.toStdString(), testing::MatchesRegex("3\\.2\\.0\\.260603\\(73[ai]\\)\n.{8}"));

    UMO::g_Sound->EnableBGM = true;
    ASSERT_TRUE(App::Init());
    // A second Init succeeds but does nothing: had it read the settings again, the stored false
    // would have switched the music off.
    EXPECT_TRUE(UMO::g_Sound->EnableBGM);
}

TEST_F(AppStart, TeachesThePlatformToFormatRankingValues) {
    App::InitializeDelegate();
    ASSERT_TRUE(App::Init());
    EXPECT_EQ(UMO::s_ParseRecordFormatDelegate(3, "0.5"), "50.0%");
    // Record types 3 and 4 are fractions shown as percentages with one decimal, so 0.1236 becomes
    // 12.36 and then 12.4%. Text that is not a number comes back unchanged.
    EXPECT_EQ(UMO::s_ParseRecordFormatDelegate(4, "0.1236"), "12.4%");
    EXPECT_EQ(UMO::s_ParseRecordFormatDelegate(12, "3700"), UMO::FormatTotalTime(3700));
    EXPECT_EQ(UMO::s_ParseRecordFormatDelegate(5, "abc"), "abc");
}

TEST(OwnTable, SeatsThePlayerAtTheBottomUnlessWatchingOrInABattle) {
    const struct {
        int position;
        bool isBattle;
        PerSeat<int> seats;
    } cases[] = {{0, false, {0, 1}}, {1, false, {1, 0}}, {3, false, {0, 1}}, {1, true, {0, 1}}};
    for (const auto& [position, isBattle, seats] : cases) {
        UMO::g_iPosition = position;
        App::g_isBattle = isBattle;
        EXPECT_THAT(seats, testing::ElementsAre(App::PosToSeat(0), App::PosToSeat(1)));
    }
}

TEST(OwnTable, KeepsItsTimesForAnUnknownSpeedAndOnlyItsNumberOnReset) {
    App::g_Table.iTableID = 7;
    App::g_Table.iAID = {11, 12};
    App::SetTimeout(2);
    App::SetTimeout(3);
    App::SetTimeout(-1);
    EXPECT_EQ(App::g_Table.iAutoPlayTime, 10);
    EXPECT_EQ(App::GetIDPos(12), 1);

    SessionData& table = App::g_Table;
    // Called through the base type, yet the reset must also clear the time that the derived table
    // adds.
    table.Reset();
    EXPECT_EQ(table.iTableID, 7);
    EXPECT_EQ(App::g_Table.iAutoPlayTime, 0);
    EXPECT_EQ(App::GetIDPos(12), -1);
}
