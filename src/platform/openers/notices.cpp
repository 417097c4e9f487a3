/*
 * Works through the queue g_lstNotice, awaiting each notice before taking the next. ProcessNotice
 * guards the pass with g_isOpenNotice, and ShowNotice picks the dialog by the notice's type.
 */
#include "platform/openers/notices.h"

#include <QScopedValueRollback>

#include "engine/core/wait.h"
#include "engine/device/open_url.h"
#include "engine/scene/navigator.h"
#include "platform/messages.h"
#include "platform/openers/web.h"
#include "platform/state/broadcast_data.h"

namespace {

enum NoticeType { kText = 0, kDocument = 1, kWebPage = 2, kRedirect = 3, kOtherText = 6 };

constexpr double kPauseAfterPage = 1;

Task<> ShowNotice(Node* parent, NoticeData notice) {
    switch (notice.iType) {
        case kText:
        case kOtherText: co_await Global::ShowMessage(parent, notice.strText); break;
        case kDocument:
        case kWebPage:
            // For kDocument strText is the HTML itself, for kWebPage the address of the page.
            co_await UMO::ShowWeb(parent, notice.strText, notice.iType == kDocument);
            co_await Delay(kPauseAfterPage);
            break;
        case kRedirect:
            co_await Global::ShowMessage(parent, Global::MakeLangKey("UMOCommon", "Redirect"), {notice.strText});
            OpenURL(notice.strText);
            break;
        // A notice of another type shows nothing, and the pass goes on.
        default: break;
    }
}

}  // namespace

Task<> UMO::ProcessNotice(Node* parent) {
    if (g_isOpenNotice) co_return;
    // Resets the flag however the coroutine ends, even if it is destroyed while suspended; a flag
    // left set would block later passes.
    const QScopedValueRollback showing(g_isOpenNotice, true);
    // A notice that opened behind the transition would go unread with its scene.
    while (!g_lstNotice.isEmpty() && !Navigator::Instance().IsChanging()) {
        co_await ShowNotice(parent, g_lstNotice.takeFirst());
    }
}
