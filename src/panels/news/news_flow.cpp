/*
 * Requests the news, turns the reply into NewsData rows and shows them in a NewsPanel. A refused
 * busy hold, a reply that is not accepted or an empty list each end the flow before a panel is
 * made.
 */
#include "panels/news/news_flow.h"

#include "panels/news/news_panel.h"
#include "platform/messages.h"
#include "platform/popups.h"
#include "platform/web/http_task_umo.h"
#include "scenes/base/base_scene.h"
#include "scenes/flows/accept_reply.h"

namespace {

QList<NewsData> ReadNews(const Json& reply) {
    using namespace Extensions;
    QList<NewsData> news;
    const Json& items = Member(reply, "news");
    // A missing list and an empty one look the same to the caller, which then tells the player
    // that there is no news.
    if (!items.is_array()) return news;
    for (const Json& item : items) {
        news += NewsData{.isWeb = SafeBool(item, "web"),
                         .iType = SafeInt(item, "type"),
                         .strTime = SafeString(item, "time"),
                         .strTitle = SafeString(item, "title"),
                         .strContent = SafeString(item, "content")};
    }
    return news;
}

Task<> FetchAndShow(BaseScene* scene) {
    // Held by the coroutine itself, so an early return gives it up as well.
    const BusyHold busy = scene->TryBusy(Overlay::Dimmed);
    if (!busy) co_return;
    const HttpResult reply = co_await HttpTaskUMO::PostURL("Common/News.php");
    if (!co_await AcceptReply(reply)) co_return;

    const QList<NewsData> news = ReadNews(reply.JSON);
    if (news.isEmpty()) {
        Global::ShowMessage(nullptr, Global::MakeLangKey("UMOCommon", "NewsNoData"));
        co_return;
    }
    auto* panel = Popups::Create<NewsPanel>("NewsPanel", nullptr, [&](auto& made) { made.InitNewsPanel(news); });
    if (panel) co_await panel->Show();
}

}  // namespace

Task<> ShowNewsFlow() {
    BaseScene* scene = BaseScene::Current();
    // The task is tied to the scene it was started for, and not to the menu that asked for it.
    return FetchAndShow(scene).OwnedBy(scene);
}
