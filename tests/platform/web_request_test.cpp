/*
 * Posts forms through PostURL to the rig's fake web and checks both what was sent and what the
 * caller gets back. Replies are queued or stalled before the post that they are meant for, and a
 * frame must run before a reply is expected. The tests set the global login and device state
 * directly, since the common fields are built from it.
 */
#include "engine/device/build.h"
#include "platform/state/addresses.h"
#include "platform/state/device.h"
#include "platform/state/user.h"
#include "platform/web/http_task_umo.h"
#include "platform/web/reports.h"
#include "support/platform_rig.h"

namespace {

using SignedRequest = PlatformRig;
using HttpTaskUMO::PostURL;

// The request is taken by value, so removing "beta" leaves the caller's names alone. Only a
// development build sends that field, and dropping it lets one expected list serve both builds.
QString NamesOf(WebRequest request) {
    EXPECT_EQ(request.names.removeAll("beta"), Build::IsDevelopment() ? 1 : 0);
    return request.names.join(' ');
}

TEST_F(SignedRequest, CarriesTheCommonFieldsBehindTheCallers) {
    WebForm form;
    HttpTask::AddParam(form, "act", 1);
    EXPECT_EQ(Await(PostURL("Common/Item.php", form)).Code, 100);
    EXPECT_EQ(NamesOf(web.Last("Common/Item.php")), "act ver vc edt gm l os osv did obstp obkey");

    UMO::g_LoginType = LoginType::Google;
    UMO::g_strLoginKey = "a+b &c";
    Global::g_iAppSetScope = 1;
    Await(PostURL("Common/Item.php"));
    const WebRequest request = web.Last();
    EXPECT_EQ(NamesOf(request), "ver vc edt gm lty ud lkey l os osv did ass asid obstp obkey");
    // Index 3 is "gm", so the six values belong to gm, lty, ud, lkey, l and os. The login key
    // holds a plus, a space and an ampersand, which must survive form encoding.
    EXPECT_EQ(request.values.mid(3, 6), QStringList({"8", "3", "0", "a+b &c", "2", "1"}));
    EXPECT_EQ(request["did"], Global::g_strDeviceID);
}

TEST_F(SignedRequest, FailsAtOnceWithoutADeployment) {
    UMO::g_strURLBase = "";
    const Task<HttpResult> post = PostURL("Common/Broadcast.php");
    // No frame has run since the call, so the task must already be complete when PostURL returns
    // it.
    ASSERT_TRUE(post.IsDone());
    EXPECT_FALSE(post.Result().IsSuccess);
}

TEST_F(SignedRequest, ReportsArriveThoughNobodyWaitsForThem) {
    UMO::HttpReportRewardEvent(true, "item");
    UMO::HttpErrorLog(4, "board differs");
    Frames(1);
    EXPECT_EQ(web.Last("Common/Reward.php").values.mid(0, 2), QStringList({"1", "item"}));
    EXPECT_EQ(web.Last("Common/ErrorLog.php").names.mid(0, 3), QStringList({"osn", "type", "data"}));
}

TEST_F(SignedRequest, GetsWhateverTheServiceDoesAsAResult) {
    AllowWarning("[YLib]");
    // IsSuccess tells whether a readable answer came, not whether the service agreed: the refusal
    // is a success with code -3. An unreadable body gives -1, and a failed status or connection
    // gives 0.
    const std::tuple<WebReply, bool, int> cases[] = {
        {WebReply::Ok().Enciphered(), true, 100},
        {WebReply::Refusal(-3, "Expired"), true, -3},
        {WebReply::Rubbish(), false, -1},
        {WebReply::Status(500), false, 0},
        {WebReply::Drop(), false, 0},
    };
    for (const auto& [reply, isSuccess, code] : cases) {
        web.Once("Rank.php", reply);
        const Task<HttpResult> post = PostURL("DarkChess/Rank.php");
        Frames(1);
        ASSERT_TRUE(post.IsDone());
        EXPECT_EQ(post.Result().IsSuccess, isSuccess);
        EXPECT_EQ(post.Result().Code, code);
    }
    // One request per case also shows that a failed post is not repeated.
    EXPECT_EQ(web.Count(), std::ssize(cases));
}

TEST_F(SignedRequest, AStalledOneHoldsUpNoOther) {
    web.Stall("Common/News.php");
    WebForm upload;
    // The explicit length keeps the zero byte, at which a plain C string would end.
    upload.AddBinaryData("icon", QByteArray("\r\n\0", 3), "icon.png", "image/png");
    const Task<HttpResult> stalled = PostURL("Common/News.php");
    const Task<HttpResult> other = PostURL("Common/Icon.php", upload);
    Step(1);
    EXPECT_TRUE(stalled.IsPending());
    EXPECT_TRUE(other.IsDone());
    EXPECT_EQ(web.Last("Common/Icon.php").files["icon"], QByteArray("\r\n\0", 3));
    web.Resume();
    Frames(1);
    EXPECT_TRUE(stalled.IsDone());
}

}  // namespace
