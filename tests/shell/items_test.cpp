/*
 * Checks how an item is spent and what is reported to the web server. An item can have a pass,
 * which runs until a given time, and a count of single uses. EnableItem takes a running pass first
 * and touches the count only when there is none. Starting a game reports the counts it used, while
 * the update on request also sends the expiry times.
 */
#include "shell/items/items.h"

#include "engine/core/clock.h"
#include "platform/player/time_texts.h"
#include "rules/referee/dc_core.h"
#include "shell/items/item_reports.h"
#include "support/platform_rig.h"

using Items = PlatformRig;

TEST_F(Items, RunOnTheirPassFirstAndThenOnTheirCount) {
    const QString item = DefineApp::kDoublePoints;
    App::SetItemRemain(item, 1);
    App::SetItemExpire(item, Clock::NowMs() + 2500);
    // The 2500 ms left are shown as two whole seconds, and the three seconds stepped below outlast
    // them.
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

    // An expiry that has already passed reads back as 0, the same as no pass.
    App::SetItemExpire(item, Clock::NowMs() - 1000);
    EXPECT_EQ(App::GetItemExpire(item), 0);
}

TEST_F(Items, AreReportedWhenAGameUsesACountAndWithTheirPassesOnRequest) {
    const qint64 expire = Clock::NowMs() + 60000;
    App::SetItemExpire(DefineApp::kAnnihilation, expire);
    App::SetItemRemain(DefineApp::kDoNotDisturb, 1);
    DCCore().StartGameSession();
    // The first game uses up the single DoNotDisturb. The second has only the Annihilation pass
    // left to run on and sends nothing.
    DCCore().StartGameSession();
    // Set after the games but before the request goes out. The report still shows 0, so its
    // numbers were taken when the game started.
    App::SetItemRemain(DefineApp::kCounterattack, 2);
    Frames(2);
    ASSERT_EQ(web.Count("Common/Item.php"), 1) << "a pass alone is not worth a report";
    EXPECT_EQ(web.Last()["act"], "1");
    EXPECT_EQ(web.Last()["consume"], "1");
    EXPECT_EQ(web.Last()["json"], R"({"DoNotDisturb":{"remain":0},"DoublePoints":{"remain":0},)"
                                  R"("Annihilation":{"remain":0},"Counterattack":{"remain":0}})");

    Await(App::HttpUpdateItemAdmin());
    EXPECT_EQ(web.Last()["act"], "2");
    EXPECT_TRUE(web.Last()["json"].endsWith(
        QString(R"("Annihilation":{"remain":0,"expire":%1},"Counterattack":{"remain":2,"expire":0}})").arg(expire)));
}
