/*
 * Exercises the profile and the picture cache on top of the SQLite store, with a test HTTP server
 * supplying the pictures. Cache entries are keyed by the MD5 of the picture's URL, so a test can
 * plant or look up the very entry a download will use. The number of requests the server has seen
 * tells whether a picture came from the cache or over the network.
 */
#include <QBuffer>

#include "foundation/store/cache.h"
#include "foundation/store/download_sprite.h"
#include "foundation/store/profile.h"
#include "foundation/store/sqlite.h"
#include "foundation/util/digest.h"
#include "support/http_server.h"
#include "support/rig.h"

namespace {

using StoresTest = Rig;

QByteArray Png() {
    QBuffer file;
    Sprite("logo/icon").Render({3, 2}).save(&file, "PNG");
    return file.data();
}

TEST_F(StoresTest, TheProfileKeepsTextsAsTheyAreAndParsesNumbers) {
    YProfile::SetString("it's", "\"a'\nb");
    YProfile::SetString("Empty", {});
    YProfile::SetString("Spaced", " 12 ");
    YProfile::SetInt("Wide", 1);
    YProfile::SetString("Wide", "4294967296");
    SQLite::GetInstance().RestartDB();

    EXPECT_EQ(YProfile::GetString("it's", "default"), "\"a'\nb");
    EXPECT_EQ(YProfile::GetString("Empty", "default"), "");
    EXPECT_EQ(YProfile::GetInt("Spaced", -1), 12);
    // 4294967296 is 2^32, too large for an int, so GetInt gives its default while GetInt64 reads
    // the same text.
    EXPECT_EQ(YProfile::GetInt("Wide", -1), -1);
    EXPECT_EQ(YProfile::GetInt64("Wide", -1), 4294967296);
    YProfile::RemoveKey("it's");
    EXPECT_FALSE(YProfile::HasKey("it's"));

    ASSERT_TRUE(SQLite::GetInstance().EmptyDB());
    SQLProfile::Init();
    EXPECT_FALSE(YProfile::HasKey("Empty"));
}

TEST_F(StoresTest, APictureIsDownloadedOnceADay) {
    const HttpServer server({Png()});
    const QString url = server.Url("Icon.php?id=1");
    const QString key = YUtil::GetStringMD5(url);
    const auto downloads = [&](bool useCache) {
        const qsizetype before = server.Requests().size();
        EXPECT_EQ(Await(YUtilDB::DownloadSprite(url, useCache)).Size(), QSizeF(3, 2));
        return server.Requests().size() > before;
    };

    EXPECT_TRUE(downloads(false));
    // The uncached download before this one left no entry to reuse, so this call still reaches the
    // server; the next one does not.
    EXPECT_TRUE(downloads(true));
    EXPECT_FALSE(downloads(true));
    EXPECT_TRUE(downloads(false));
    EXPECT_EQ(SQLite::GetInstance().Exec("SELECT Name, unixepoch(Expire) - unixepoch(Time) FROM cache"),
              (SQLite::Rows{{key, 86400}}));
    // A lifetime of -5 seconds plants an entry that has already expired.
    SQLCache::WriteCache(key, Png(), -5);
    EXPECT_TRUE(downloads(true));
    // This entry is still valid by time but holds no image, so it has to be fetched again.
    SQLCache::WriteCache(key, "no picture", 60);
    EXPECT_TRUE(downloads(true));
}

TEST_F(StoresTest, AFailedDownloadGivesNoPictureAndLeavesNoEntry) {
    // The second reply carries a good picture, so only its 404 status can make it fail.
    for (const HttpResponse& response : {HttpResponse{"no picture"}, {Png(), 404}}) {
        const HttpServer server(response);
        const QString key = YUtil::GetStringMD5(server.Url());
        SQLCache::WriteCache(key, "damaged", 60);
        EXPECT_TRUE(Await(YUtilDB::DownloadSprite(server.Url(), true)).IsNull());
        EXPECT_FALSE(SQLCache::ReadCache(key));
    }
}

}  // namespace
