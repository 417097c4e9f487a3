/*
 * Builds and posts the requests about items. All three go to one path, and "act" tells them apart:
 * 0 fetches, 1 reports counts, 2 reports counts and passes.
 */
#include "shell/items/item_reports.h"

#include "foundation/config/json.h"
#include "platform/web/http_task_umo.h"
#include "shell/items/items.h"

namespace App {
namespace {

constexpr auto kItemPath = "Common/Item.php";

void AddItemJson(Json& root, const QString& item, bool bAdmin) {
    Json& member = root[item.toStdString()];
    member["remain"] = GetItemRemain(item);
    // A plain count report leaves the pass out.
    if (bAdmin) member["expire"] = GetItemExpire(item);
}

QString ItemsJson(bool bAdmin) {
    Json root;
    for (const QString& item : DefineApp::ItemKey) AddItemJson(root, item, bAdmin);
    return JsonText(root);
}

}  // namespace

Task<HttpResult> HttpFetchItems() {
    WebForm form;
    HttpTask::AddParam(form, "act", 0);
    return HttpTaskUMO::PostURL(kItemPath, form);
}

void HttpUpdateItemRemain(bool isConsume) {
    WebForm form;
    HttpTask::AddParam(form, "act", 1);
    if (isConsume) HttpTask::AddParam(form, "consume", 1);
    HttpTask::AddParam(form, "json", ItemsJson(false));
    // The reply isn't awaited, so the caller goes on at once; HttpUpdateItemAdmin waits for its
    // own.
    HttpTaskUMO::PostURL(kItemPath, form);
}

Task<> HttpUpdateItemAdmin() {
    WebForm form;
    HttpTask::AddParam(form, "act", 2);
    HttpTask::AddParam(form, "json", ItemsJson(true));
    co_await HttpTaskUMO::PostURL(kItemPath, form);
}

}  // namespace App
