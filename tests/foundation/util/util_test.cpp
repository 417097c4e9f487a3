/*
 * Covers the small helpers for parsing and formatting, logging, shuffling and view margins. The
 * margins depend on global YLibConfig values, which the test sets before each calculation.
 */
#include "engine/view/screen.h"
#include "foundation/config/lib_config.h"
#include "foundation/util/log.h"
#include "foundation/util/margins.h"
#include "foundation/util/numbers.h"
#include "foundation/util/random.h"
#include "support/rig.h"

namespace {

using namespace YUtil;
using UtilTest = Rig;

TEST_F(UtilTest, NumbersAndTexts) {
    for (const char* yes : {"True", " TRUE ", "7"}) EXPECT_TRUE(StrToB(yes)) << yes;
    for (const char* no : {"0", "no", "", "false"}) EXPECT_FALSE(StrToB(no)) << no;
    // 2147483648 is one above the largest int, and like malformed text it gives 0 rather than a
    // clipped or partial number.
    for (const char* bad : {"12abc", "0x10", "2147483648", ""}) EXPECT_EQ(StrToI(bad), 0) << bad;
    EXPECT_EQ(StrToUI("4294967295"), 4294967295U);
    EXPECT_EQ(StrToUI("-1"), 0U);
    EXPECT_EQ(StrToF(" 1.5e2 "), 150);
    EXPECT_EQ(StrToF("nan"), 0);
    EXPECT_EQ(InsertComma(-1234567), "-1,234,567");
    // The three parts are "0", "Z" and "110": 61 is the last digit of base 62, and 6 is 110 in
    // binary.
    EXPECT_EQ(Base2String(36, 0) + Base2String(62, 61) + Base2String(2, 6), "0Z110");
    EXPECT_EQ(RGB(0xFF8000), QColor(255, 128, 0, 255));
}

TEST_F(UtilTest, ALongLogLineIsCut) {
    AllowWarning("[YLib]");
    LogError(QString(2000, 'x'));
    EXPECT_TRUE(LogLines().last().endsWith("[YLib] " + QString(1024, 'x')));
}

TEST_F(UtilTest, ShufflingReachesEveryOrderAboutEqually) {
    std::map<std::array<int, 3>, int> seen;
    for (int round = 0; round < 6000; ++round) {
        std::array items{1, 2, 3};
        Shuffle(items);
        ++seen[items];
    }
    EXPECT_EQ(seen.size(), 6U);
    // Six orders share 6000 rounds, so each is expected 1000 times; the standard deviation is
    // about 29, which makes a chance miss of 100 rare.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 100);
}

TEST_F(UtilTest, MarginsRoundHalvesToEvenAndMakeRoomForTheSystemBar) {
    const Node* node = Make(R"(Node { pin: Node.BottomLeft; pos: "10.5,11.5"; width: 100.5; height: 50.5 })");
    YLibConfig::g_ContentViewSize = Screen::Instance().size();
    YLibConfig::g_SystemBarsInsets.bottom = 20;
    YLibConfig::g_isEdgeToEdge = true;
    // The order is left, top, right, bottom. Left 10.5 rounds to 10 and bottom 11.5 to 12, while
    // the top is 750 - 11.5 - 50.5 = 688.
    EXPECT_THAT(CalcMargins(node), testing::ElementsAre(10, 688, 1223, 12));
    YLibConfig::g_isSystemBarsVisible = true;
    // Only a visible bar counts: its 20 units move from the top margin to the bottom one.
    EXPECT_THAT(CalcMargins(node), testing::ElementsAre(10, 668, 1223, 32));
}

}  // namespace
