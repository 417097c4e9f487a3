/*
 * Opens the news panel and single notices and checks which content reaches the web view. Most
 * tests read the view's content object, which holds either HTML or an address. The last test lets
 * a real browser draw and judges the page by its colour on screen.
 */
#include "panels/news/news_flow.h"
#include "panels/news/news_panel.h"
#include "panels/web/web_dialog.h"
#include "platform/openers/web.h"
#include "support/dialog_rig.h"
#include "support/stand_in_page.h"

namespace {

class PageTest : public DialogRig {
protected:
    PageTest() { SignIn(); }

    // The argument becomes the value of "news" as it stands, so a test can also pass something
    // that is not a list. AwaitFree must come before the checks, since the flow waits for its
    // reply.
    void OpenNews(const Json& news) {
        Web().On("Common/News.php", WebReply::Ok(Json{{"news", news}}));
        ShowNewsFlow();
        AwaitFree();
    }

    static const WebContent& Page() { return *Find<YWebView>()->Content(); }

    // Samples a pixel near the lower right corner, 30 in and 4 up, away from the short texts at
    // the top. It polls in real time because the browser draws by its own clock.
    bool PageTurns(const QColor& color) {
        const Node* area = Find<YWebView>()->View();
        const auto corner = [&] { return area->mapToScene({area->width() - 30, area->height() - 4}).toPoint(); };
        return UntilReal([&] { return Grab().pixelColor(corner()) == color; });
    }
};

TEST_F(PageTest, AHeadlineShowsItsPage) {
    OpenNews({{{"title", "Spring cup"}, {"time", "2026-03-01"}, {"content", "<p>Join us"}},
              {{"title", "New rules"}, {"web", true}, {"content", "https://news.invalid/rules"}}});
    // The first headline is shown without a tap. Its content is taken as HTML, while "web": true
    // makes the second one's content an address.
    EXPECT_EQ(Page().html, "<p>Join us");
    Tap("New rules");
    EXPECT_EQ(Page().address, QUrl("https://news.invalid/rules"));
    EXPECT_EQ(Field<Label*>(Find<NewsPanel>(), "m_Title")->Text(), "New rules");
    EXPECT_EQ(Field<Picture*>(Find<NewsTable>()->Table()->CellAt(1)->GetComponent<NewsCell>(), "m_BG")->GetSprite(),
              "ui/row_selected");
    Back();
    Settle();
    EXPECT_EQ(Find<NewsPanel>(), nullptr);
}

TEST_F(PageTest, WithoutNewsThereIsAMessageAndNoPanel) {
    // An empty list, an object and null must all end in the same message.
    for (const Json& news : {Json::array(), Json{{"title", "No array"}}, Json()}) {
        OpenNews(news);
        CloseMessage("UMOCommon:NewsNoData");
        EXPECT_EQ(Find<NewsPanel>(), nullptr);
    }
}

TEST_F(PageTest, ANoticeIsAwaitedUntilOKOrTheBackKey) {
    const long handles = Assets::LiveHandles();
    for (const bool isHTML : {true, false}) {
        const Task<> shown = UMO::ShowWeb(nullptr, "https://news.invalid/", isHTML);
        Settle();
        EXPECT_EQ(Page().html.has_value(), isHTML);
        EXPECT_TRUE(shown.IsPending());
        // The first notice is closed with OK and the second with the back key; either has to
        // complete the task.
        isHTML ? Tap(FindNamed("OK")) : Back();
        Settle();
        EXPECT_TRUE(shown.IsDone());
    }
    // A handle still held by a closed notice would raise this count.
    EXPECT_EQ(Assets::LiveHandles(), handles);
}

TEST_F(PageTest, NewsAndNoticesShowInTheRealBrowser) {
    USE_REAL_BROWSER();
    DrawEveryFrame();
    const HttpServer site({.body = "<body bgcolor=#ccffcc><h2>New rules</h2>", .contentType = "text/html"});
    const QString cup = "<body bgcolor=#fffaf0><h2>Spring cup 春季盃</h2><p>Join us on Sunday. 50% more points!";
    OpenNews({{{"title", "The spring cup opens on Sunday at noon"}, {"time", "2026-03-01 12:00"}, {"content", cup}},
              {{"title", "New rules"}, {"time", "2026-02-14 09:30"}, {"web", true}, {"content", site.Url()}},
              {{"title", "Nothing to say"}, {"time", "2026-01-02 18:00"}, {"content", ""}}});
    EXPECT_TRUE(PageTurns("#fffaf0"));
    SavePicture("NewsPanel");
    Tap("New rules");
    EXPECT_TRUE(PageTurns("#ccffcc"));
    // Empty content must replace the green page, not leave it standing.
    Tap("Nothing to say");
    EXPECT_TRUE(PageTurns(Qt::white));

    UMO::ShowWeb(nullptr, cup, true);
    Settle();
    EXPECT_TRUE(PageTurns("#fffaf0"));
    SavePicture("WebDialog");
}

}  // namespace
