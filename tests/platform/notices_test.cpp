/*
 * Checks that queued notices appear one after the other, each in the way its type asks for.
 * ProcessNotice works through UMO::g_lstNotice while g_isOpenNotice marks a running pass: a second
 * call returns a finished task, and a notice added meanwhile still gets its turn.
 */
#include "platform/openers/notices.h"

#include <gmock/gmock.h>

#include "foundation/widgets/y_web_view.h"
#include "platform/state/broadcast_data.h"
#include "support/game_rig.h"

namespace {

using NoticesTest = GameRig;

TEST_F(NoticesTest, EachIsShownOnceInItsTurnAndInItsWay) {
    const QString link = "https://shop.invalid/";
    Boot();
    // Type 0 is a message, 1 a page from HTML, 2 a page from an address and 3 a question before a
    // link is opened. B, of type 5, is passed over.
    UMO::g_lstNotice = {{0, "", "A"}, {5, "", "B"}, {1, "", "<p>C</p>"}, {2, "", link}, {3, "", link}};
    const Task<> pass = UMO::ProcessNotice(nullptr);
    EXPECT_TRUE(UMO::ProcessNotice(nullptr).IsDone());
    UMO::g_lstNotice += {6, "", "D"};

    CloseMessage("A");
    Step(0.3);
    EXPECT_EQ(Find<YWebView>()->Content()->html, "<p>C</p>");
    Back();
    // After a page there is a pause: nothing is open after 1 s, the next page is there after 1.6
    // s.
    Step(1);
    EXPECT_EQ(Find<YWebView>(), nullptr);
    Step(0.6);
    EXPECT_EQ(Find<YWebView>()->Content()->address, QUrl(link));
    Back();
    Step(1.6);
    EXPECT_TRUE(FindLabel("UMOCommon:Redirect")->Text().contains(link));
    EXPECT_THAT(OpenedURLs(), testing::IsEmpty());
    CloseMessage("UMOCommon:Redirect");
    EXPECT_THAT(OpenedURLs(), testing::ElementsAre(link));
    CloseMessage("D");
    EXPECT_TRUE(pass.IsDone());
    EXPECT_FALSE(UMO::g_isOpenNotice);
}

TEST_F(NoticesTest, TheNextSceneShowsWhatTheLastOneDidNotComeTo) {
    Boot();
    UMO::g_lstNotice = {{0, "", "First"}, {1, "", "Page"}, {0, "", "Second"}};
    GoToWelcome();
    EXPECT_TRUE(Shows("First"));
    // First counts as shown although nobody closed it, so the new scene continues with the page.
    GoToWelcome();
    EXPECT_FALSE(Shows("First"));

    // The pause after the page runs out while the scene is leaving.
    Step(0.3);
    Back();
    Step(1.15);
    GoToWelcome();
    CloseMessage("Second");
    EXPECT_FALSE(UMO::g_isOpenNotice);
}

}  // namespace
