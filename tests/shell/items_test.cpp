#include "shell/items/items.h"

#include "engine/core/clock.h"
#include "platform/player/time_texts.h"
#include "shell/app.h"
#include "support/rig.h"

using Items = Rig;

TEST_F(Items, RunOnTheirPassFirstAndThenOnTheirCount) {
    ASSERT_TRUE(App::Init());
    const QString item = DefineApp::kDoublePoints;
    App::SetItemRemain(item, 1);
    App::SetItemExpire(item, Clock::NowMs() + 2500);
    EXPECT_EQ(App::GetItemExpireText(item), UMO::FormatShortTime(2));
    EXPECT_EQ(App::EnableItem(item), App::ItemUse{.isPassRunning = true});
    EXPECT_TRUE(App::IsItemEnabled(item));
    EXPECT_EQ(App::GetItemRemain(item), 1);

    Step(3);
    EXPECT_EQ(App::GetItemExpireText(item), "");
    EXPECT_EQ(App::EnableItem(item), App::ItemUse{.isCountUsed = true});
    EXPECT_TRUE(App::IsItemEnabled(item));
    EXPECT_EQ(App::GetItemExpire(item), 0);

    EXPECT_EQ(App::EnableItem(item), App::ItemUse{});
    EXPECT_FALSE(App::IsItemEnabled(item));
    EXPECT_EQ(App::GetItemRemain(item), 0);

    App::SetItemExpire(item, Clock::NowMs() - 1000);
    EXPECT_EQ(App::GetItemExpire(item), 0);
}
