/*
 * Checks when a web view creates its browser, where it puts it, what it reports and which
 * addresses it refuses. The callbacks given to Init turn what happens into short texts in one
 * queue, and Next takes them out one at a time, so the tests check the order of events as well as
 * their kind. Two of the tests ask for a real browser and load their pages from a local HTTP
 * server.
 */
#include "engine/core/folders.h"
#include "foundation/widgets/y_web_view.h"
#include "support/http_server.h"
#include "support/rig.h"
#include "support/stand_in_page.h"

class WebViewTest : public Rig {
protected:
    void MakeView() {
        m_View = Make("Node { pin: Node.Center; width: 600; height: 400; YWebView {} }")->GetComponent<YWebView>();
        m_View->Init({.onMessage = [this](const QString& message) { m_Events += message; },
                      .onError = [this](const QString& /*reason*/) { m_Events += "error"; },
                      .onHttpError = [this](const QString& status) { m_Events += status; },
                      .onLoaded = [this](const QString& address) { m_Events += QUrl(address).scheme(); }});
    }

    /// The next thing that the view reports.
    QString Next() {
        // Gives "nothing" when the wait runs out, so a missing report fails a comparison instead
        // of blocking the test.
        return UntilReal([this] { return !m_Events.isEmpty(); }) ? m_Events.takeFirst() : "nothing";
    }

    YWebView* m_View = nullptr;
    QStringList m_Events;
};

TEST_F(WebViewTest, TheBrowserWaitsUntilTheViewIsShownAndKeepsToTheMargins) {
    MakeView();
    m_View->LoadURL("https://example.invalid/");
    m_View->SetMargins({400, 175, 367, 200});
    // An address and margins given while the view is hidden are kept, and the page comes into
    // being with SetVisibility.
    EXPECT_EQ(m_View->Page(), nullptr);
    m_View->SetVisibility(true);
    EXPECT_EQ(Next(), "https");
    // The margins are left, top, right and bottom, and they override the node's own 600 by 400:
    // 1334 - 400 - 367 = 567 wide and 750 - 175 - 200 = 375 high.
    EXPECT_EQ(m_View->Page()->ScreenRect(), QRectF(400, 200, 567, 375));

    m_View->LoadURL("file:///etc/passwd");
    EXPECT_EQ(Next(), "error");
    EXPECT_EQ(m_View->Content()->address, QUrl("about:blank"));
    EXPECT_THROW(m_View->LoadFile("no such page.html"), std::runtime_error);
}

TEST_F(WebViewTest, ARealBrowserKeepsAHistoryAndReportsFailures) {
    USE_REAL_BROWSER();
    const HttpServer site([](const HttpRequest& request) {
        return HttpResponse{.body = "page", .status = request.target.path() == "/gone" ? 404 : 200};
    });
    MakeView();
    m_View->SetVisibility(true);
    for (const QString path : {"one", "two"}) {
        m_View->LoadURL(site.Url(path));
        // Waiting for each page before loading the next puts both into the history that GoBack
        // relies on.
        ASSERT_EQ(Next(), "http");
    }
    m_View->GoBack();
    ASSERT_EQ(Next(), "http");
    EXPECT_TRUE(m_View->CanGoForward());
    // The script's result comes back as a message, so Next can read it like any other report.
    m_View->EvaluateJS(WebView::MessageScript("location.pathname"));
    EXPECT_EQ(Next(), "/one");

    m_View->LoadURL(site.Url("gone"));
    EXPECT_EQ(Next(), "404");
    m_View->LoadURL("http://127.0.0.1:1/");
    EXPECT_EQ(Next(), "error");
}

TEST_F(WebViewTest, NoPageFromOutsideReadsALocalFile) {
    USE_REAL_BROWSER();
    QFile secret(Folders::Data() + "/secret.js");
    // The file stays open, so without the flush its text might not be on disk when the browser
    // looks for it.
    ASSERT_TRUE(secret.open(QFile::WriteOnly) && secret.write("var secret = 'leaked';") > 0 && secret.flush());
    const QString thief = QString("<script src='file://%1'></script>").arg(secret.fileName());
    const HttpServer site({.body = thief.toUtf8(), .contentType = "text/html"});
    MakeView();
    m_View->SetVisibility(true);
    const auto loot = [this] {
        Next();
        // The count of scripts proves that the page was really loaded. Without it, an empty page
        // would also answer "undefined" and the test would pass for nothing.
        m_View->EvaluateJS(WebView::MessageScript("window.secret + ' ' + document.scripts.length"));
        return Next();
    };

    m_View->LoadURL(site.Url());
    EXPECT_EQ(loot(), "undefined 1");
    // A local base folder must not open up files that lie elsewhere.
    m_View->LoadHTML(thief, Folders::StreamingAssets());
    EXPECT_EQ(loot(), "undefined 1");
}
