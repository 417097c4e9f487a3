/*
 * Looks for a picture in the cache, then on the network, and stores what it downloads.
 */
#include "foundation/store/download_sprite.h"

#include "engine/net/http.h"
#include "foundation/store/cache.h"
#include "foundation/util/digest.h"

namespace {

constexpr int kPictureLifetimeSeconds = 86400;

/// An entry that does not decode is a miss, and is dropped.
QImage CachedPicture(const QString& key) {
    const auto bytes = SQLCache::ReadCache(key);
    if (!bytes) return {};
    const QImage picture = QImage::fromData(*bytes);
    if (picture.isNull()) SQLCache::DeleteCache(key);
    return picture;
}

}  // namespace

// `url` is taken by value because the coroutine's frame then owns it across the co_await, where a
// reference could dangle.
Task<Sprite> YUtilDB::DownloadSprite(QString url, bool useCache) {
    if (url.isEmpty()) co_return Sprite();
    const QString key = YUtil::GetStringMD5(url);
    if (const QImage cached = useCache ? CachedPicture(key) : QImage(); !cached.isNull()) co_return cached;

    const Http::Reply reply = co_await Http::Get(url);
    const QImage picture = reply.failure ? QImage() : QImage::fromData(reply.body);
    // The body is stored as received, and only once it has decoded, so a failed request or an
    // error page is not kept for a day.
    if (useCache && !picture.isNull()) SQLCache::WriteCache(key, reply.body, kPictureLifetimeSeconds);
    co_return picture;
}
