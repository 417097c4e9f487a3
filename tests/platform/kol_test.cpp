/*
 * Opens the web page popup and checks the lock on its OK button, the close callback and, in a real
 * browser, the area the page covers. Open is the common start: it shows the popup and steps 0.25
 * s, which counts towards the times in the tests.
 */
#include "platform/web_page/kol.h"

#include "engine/view/screen.h"
#include "foundation/config/lib_config.h"
#include "foundation/widgets/y_web_view.h"
#include "platform/state/broadcast_data.h"
#include "support/http_server.h"
#include "support/rig.h"
#include "support/stand_in_page.h"

class KOLTest : public Rig {
protected:
    KOL* Open(KOLData& data, bool isSkipDelay) {
        // The size is a global, so it is taken from the screen at each opening and follows an
        // earlier Resize.
        YLibConfig::g_ContentViewSize = Screen::Instance().size();
        auto* popup = Spawn<KOL>("KOL", Make("Node { pin: Node.Fill }"));
        popup->InitKOL(data, isSkipDelay, [this] { ++m_iCloses; });
        popup->Show();
        Step(0.25);
        return popup;
    }

    int m_iCloses = 0;
};

TEST_F(KOLTest, OKIsLockedForTheDelayUnlessThatIsSkipped) {
    KOLData data{.iCloseDelay = 5, .strContent = "https://example.invalid/"};
    Open(data, true);
    Tap(FindNamed("OK"));
    Step(0.3);
    EXPECT_EQ(m_iCloses, 1);
    EXPECT_FALSE(data.isShown);

    const QPointer popup = Open(data, false);
    EXPECT_TRUE(data.isShown);
    // With the 0.25 s from Open this is 5.05 s after Show, and OK is still locked. Another 0.2 s
    // later, at 5.25 s, the same tap closes the popup.
    Step(4.8);
    Tap(FindNamed("OK"));
    EXPECT_EQ(m_iCloses, 1);
    Step(0.2);
    Tap(FindNamed("OK"));
    Step(0.3);
    EXPECT_EQ(m_iCloses, 2);
    EXPECT_FALSE(popup);
}

TEST_F(KOLTest, ARealPageFillsItsAreaAndTellsItsUserAgent) {
    USE_REAL_BROWSER();
    const HttpServer site(
        {.body = "<body bgcolor=#ccffcc><h1>Spring cup</h1>Join us on Sunday.", .contentType = "text/html"});
    // One and a half times 1334 by 750, so the corner check below also covers a page that is drawn
    // scaled.
    Resize({2001, 1125});
    DrawEveryFrame();
    KOLData data{.strContent = site.Url(), .strText = "Tournament"};
    Open(data, false);
    // The browser loads the page in real time, which stepping the test's clock would not speed up.
    EXPECT_TRUE(UntilReal([] { return LogLines().join('\n').contains("Message[ua=Mozilla"); }));

    const Node* area = Find<YWebView>()->View();
    // Two units inside the lower right corner, where the page's own background must show if it
    // fills the whole area.
    const QPoint corner = area->mapToScene({area->width() - 2, area->height() - 2}).toPoint();
    EXPECT_TRUE(UntilReal([&] { return Grab().pixelColor(corner) == QColor("#ccffcc"); }));
    SavePicture("KOL");
}
