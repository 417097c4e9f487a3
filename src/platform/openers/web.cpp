/*
 * Opens WebDialog and turns its dismissal into the task that the caller awaits.
 */
#include "platform/openers/web.h"

#include "panels/web/web_dialog.h"
#include "platform/popups.h"

Task<> UMO::ShowWeb(Node* parent, const QString& url, bool isHTML) {
    return Popups::Closed(
        Popups::Open<WebDialog>("WebDialog", parent, [&](auto& dialog) { dialog.InitWeb(url, isHTML); }));
}
