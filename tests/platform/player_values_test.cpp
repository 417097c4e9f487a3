/*
 * Checks values kept for the player, such as the purse, the made-up name, time texts, rank rows
 * and reward limits, and two pieces of decoration, the wallpaper and the flashing hint. Many of
 * them are stored and depend on the time, so the tests move the clock forward with Wait instead of
 * sleeping. Within a test the order of the calls matters, because each one builds on what the
 * calls before it have stored.
 */
#include "engine/core/clock.h"
#include "engine/view/picture.h"
#include "foundation/config/language.h"
#include "foundation/store/profile.h"
#include "platform/decor.h"
#include "platform/managers/bg_manager.h"
#include "platform/player/rank_data.h"
#include "platform/player/rewards.h"
#include "platform/player/single_player.h"
#include "platform/player/time_texts.h"
#include "platform/settings.h"
#include "platform/state/broadcast_data.h"
#include "platform/state/managers.h"
#include "services/ads/ad_settings.h"
#include "support/platform_rig.h"

namespace {

using PlayerValues = PlatformRig;
using Decor = PlatformRig;

// Moves on from the clock's present reading, so successive waits add up.
void Wait(int seconds) { Clock::Set(Clock::Now().addSecs(seconds)); }

TEST_F(PlayerValues, APurseIsRefilledAndStaysInRange) {
    constexpr int kMost = std::numeric_limits<int>::max();
    UMO::g_iDefaultSinglePoint = 10000;
    // A refill needs both recover and an empty purse: 200 - 200 becomes 10000, while 200 - 300
    // without recover stops at 0. Role 5 is refilled with ten times the default. A negative purse
    // is raised to 0, and kMost - 1 + 9 stops at kMost instead of overflowing.
    const struct {
        int role, before, modify;
        bool recover;
        int after;
    } cases[] = {
        {0, 0, 0, true, 10000},  {5, 0, 0, true, 100000}, {0, 200, -300, false, 0},       {0, 200, -200, true, 10000},
        {0, 200, 50, true, 250}, {0, -4, 0, false, 0},    {5, kMost - 1, 9, true, kMost},
    };
    for (const auto& [role, before, modify, recover, after] : cases) {
        const QString key = "SinglePoint" + QString::number(role);
        UMO::SetInt(key, before);
        EXPECT_EQ(UMO::GetSinglePoint(role, modify, recover), after);
        EXPECT_EQ(UMO::GetInt(key), after);
    }
}

TEST_F(PlayerValues, TheHistoryKeepsThirtyEntriesTenMinutesApart) {
    UMO::GetSinglePoint(0, 0, false);
    // Neither a change of 0 for role 0 nor a real change for role 5 starts the history.
    UMO::GetSinglePoint(5, 9, false);
    EXPECT_FALSE(YProfile::HasKey("SingleTracePoint"));

    UMO::GetSinglePoint(0, 0xAB, false);
    // One second short of ten minutes: the next change raises the purse to 0xAC but adds no entry.
    Wait(599);
    UMO::GetSinglePoint(0, 1, false);
    EXPECT_EQ(UMO::GetString("SingleTracePoint"), "000000AB,");

    for (int entry = 0; entry < 30; ++entry) {
        Wait(600);
        UMO::GetSinglePoint(0, 1, false);
    }
    // An entry takes nine characters, eight hexadecimal digits and a comma, so thirty make 270.
    // The oldest, AB, has been pushed out, and AC was never written, so the list now begins with
    // AD.
    EXPECT_EQ(UMO::GetString("SingleTracePoint").size(), 270);
    EXPECT_TRUE(UMO::GetString("SingleTracePoint").startsWith("000000AD,000000AE,"));
}

TEST_F(PlayerValues, ANameIsMadeUpOnceAndAgainAfterAWipe) {
    Clock::Set(QDateTime::fromMSecsSinceEpoch(1'700'012'345'678));
    // The clock stands at 1700012345 whole seconds, and the name ends in the last six digits,
    // including the leading zero.
    const QString name = Language::Get("settings_default_name") + "012345";
    EXPECT_TRUE(UMO::GetSingleName().isNew);
    // A name made up now would end in other digits, so the equal name below shows that the stored
    // one is used.
    Wait(60);
    EXPECT_FALSE(UMO::GetSingleName().isNew);
    EXPECT_EQ(UMO::GetSingleName().name, name);

    UMO::ClearSingleData();
    EXPECT_TRUE(UMO::GetSingleName().isNew);
    EXPECT_FALSE(UMO::GetSingleName().isNew);
}

TEST_F(PlayerValues, DurationsBeginWithTheirLargestUnit) {
    // The number of units picks the text: 3599 has two and uses txt_totaltime_2, 86400 has four.
    // Division rounds towards zero, so -3661 gives -1 hour, -1 minute and -1 second.
    const std::pair<int, FormatArgs> cases[] = {
        {0, {0}},
        {59, {59}},
        {60, {1, 0}},
        {3599, {59, 59}},
        {3600, {1, 0, 0}},
        {86400, {1, 0, 0, 0}},
        {-3661, {-1, -1, -1}},
    };
    for (const auto& [secs, units] : cases) {
        const QString count = QString::number(units.size());
        // Without a placeholder in the text, the comparisons below would hold whatever the units
        // are.
        ASSERT_TRUE(Language::Get("txt_shorttime_" + count).contains("{0}"));
        EXPECT_EQ(UMO::FormatTotalTime(secs), Format(Language::Get("txt_totaltime_" + count), units));
        EXPECT_EQ(UMO::FormatShortTime(secs), Format(Language::Get("txt_shorttime_" + count), units));
    }
}

TEST_F(PlayerValues, TheOwnRankRowComesFirst) {
    QList<RankData> rows;
    // The calls add to the same list. In this one, row 9 is marked as the player's own and goes to
    // the front. A single object instead of an array is accepted too, but is added at the end, and
    // a record that is plain text adds nothing.
    UMO::FetchRankData(Json::parse(R"({"record": [{"no": 1}, {"no": 2}, {"no": 9, "me": 1, "icon": 4}]})"), rows);
    UMO::FetchRankData(Json::parse(R"({"record": {"no": 3, "me": true}})"), rows);
    UMO::FetchRankData(Json::parse(R"({"record": "none"})"), rows);
    QStringList order;
    for (const RankData& row : rows) order += row.strNo;
    ASSERT_EQ(order.join(' '), "9 1 2 3");
    EXPECT_EQ(rows[0].iRole, 4);
}

TEST_F(PlayerValues, RewardsCoolDownAndAreCountedByTheDay) {
    AdManager::RewardCD = 30;
    EXPECT_EQ(Global::GetRewardCooldown(), 0);
    Global::CheckRewardCount();
    EXPECT_EQ(YProfile::GetString("RewardDate", ""), "073");
    YProfile::SetInt("RewardCount", 2);
    UMO::SetInt64("LastReward", Clock::NowMs());

    // Ten of the 30 seconds have passed, so 20 remain. The day is still the same, so the stored
    // count of 2 is taken over.
    Wait(10);
    Global::CheckRewardCount();
    EXPECT_EQ(AdManager::RewardCount, 2);
    EXPECT_EQ(Global::GetRewardCooldown(), 20);

    // A full day later the date differs whatever the time of day was, so the count goes back to 0
    // both in AdManager and in the store.
    Wait(86400);
    Global::CheckRewardCount();
    EXPECT_EQ(AdManager::RewardCount, 0);
    EXPECT_EQ(YProfile::GetInt("RewardCount", -1), 0);
    EXPECT_EQ(Global::GetRewardCooldown(), 0);
}

TEST_F(Decor, TheWallpaperHoldsUntilTheBroadcastIsCleared) {
    UMO::g_BG = Spawn<BGManager>("AppBG", nullptr);
    // The test has not made its BG picture yet, so this call has to cope without it.
    UMO::SetBG();
    const auto* image =
        Make(R"(Node { objectName: "Content"; Picture { objectName: "BG" } })")->GetInChildren<Picture>();
    UMO::g_txWallpaper = "role/icon_1";
    UMO::SetBG();
    EXPECT_EQ(image->GetSprite().Key(), "role/icon_1");
    // This also drops the wallpaper name, so the next SetBG goes back to the picture that the
    // manager gives for -1.
    UMO::ClearBroadcastData();
    UMO::SetBG();
    EXPECT_EQ(image->GetSprite().Key(), UMO::g_BG->GetBG(-1).Key());
}

TEST_F(Decor, TheHintFlashesWhileItsParentLives) {
    Node* parent = Make("Node {}");
    Node* hint = Make("Node { active: false }");
    const auto isShown = [&] { return hint->IsActive(); };
    UMO::RunWelcomeBtnAction(parent, hint);
    for (int cycle = 0; cycle < 3; ++cycle) {
        // The hint stays hidden for at least 2.8 s and is shown by 5.1 s at the latest. The short
        // step afterwards lets the flash end, so that the next cycle starts with a hidden hint.
        EXPECT_FALSE(Until(isShown, 2.8));
        EXPECT_TRUE(Until(isShown, 2.3));
        Step(0.25);
    }
    // The hint is not a child of this node and lives on, so it can still be watched for another
    // ten seconds.
    Destroy(parent);
    EXPECT_FALSE(Until(isShown, 10));
}

}  // namespace
