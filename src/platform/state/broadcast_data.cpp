/*
 * Clears the shared state of the start-up broadcast, notices queued by login replies included, and
 * adds new notices at the end of their queue.
 */
#include "platform/state/broadcast_data.h"

#include "services/ads/ad_settings.h"

void UMO::ClearBroadcastData() {
    Global::g_Update.reset();
    Global::g_KOL.reset();
    AdManager::Reset();
    g_lstNotice.clear();
    g_lstMarquee.clear();
    g_lstSayText.clear();
    g_lstNotification.clear();
    g_strWelcomeRole = "";
    g_strWallpaper = "";
    g_txWallpaper = {};
}

void UMO::AppendNotices(const Json& notices) {
    using namespace Extensions;
    if (!notices.is_array()) return;
    for (const Json& entry : notices) {
        const NoticeData notice{SafeInt(entry, "type"), SafeString(entry, "title"), SafeString(entry, "content")};
        // Only a null text drops the entry: an empty one that isn't null is still queued.
        if (!notice.strText.isNull()) g_lstNotice += notice;
    }
}
