/*
 * Adds the common fields to a form and posts it to the web service. PostURL calls the client's
 * AddCommon, which names client and user and then hands the form to the global one for device,
 * time and signature. The values come from shared globals, which the start-up must have filled
 * before the first post.
 */
#include "platform/web/http_task_umo.h"

#include "engine/device/build.h"
#include "foundation/util/digest.h"
#include "foundation/util/time.h"
#include "platform/state/addresses.h"
#include "platform/state/client.h"
#include "platform/state/device.h"
#include "platform/state/language.h"
#include "platform/state/user.h"

using HttpTask::AddParam;

void HttpTaskGlobal::AddCommon(WebForm& form) {
    using namespace Global;
    AddParam(form, "l", g_Language);
    AddParam(form, "os", g_iOS);
    AddParam(form, "osv", g_strOSV);
    AddParam(form, "did", g_strDeviceID);
    if (g_iAppSetScope != 0) {
        AddParam(form, "ass", g_iAppSetScope);
        AddParam(form, "asid", g_strAppSetID);
    }
    if (Build::IsDevelopment()) AddParam(form, "beta", 1);

    // Read once, because the stamp that is sent and the one that is hashed must be the same.
    const QString stamp = QString::number(YUtil::CurrentTimeMillis());
    AddParam(form, "obstp", stamp);
    // With id "ab", stamp "17" and key "k" the hash is taken over "ab17k"; another order gives
    // another signature.
    AddParam(form, "obkey", YUtil::GetStringMD5(g_strDeviceID + stamp + g_strHttpKey));
}

void HttpTaskUMO::AddCommon(WebForm& form) {
    using namespace UMO;
    AddParam(form, "ver", g_strVersion);
    AddParam(form, "vc", g_strVersionCode);
    AddParam(form, "edt", g_strEdition);
    AddParam(form, "gm", g_GameType);
    if (g_LoginType != LoginType::None) {
        AddParam(form, "lty", g_LoginType);
        AddParam(form, "ud", g_iUserID);
        AddParam(form, "lkey", g_strLoginKey);
    }
    HttpTaskGlobal::AddCommon(form);
}

bool HttpTaskUMO::HasService() { return !UMO::g_strURLBase.isEmpty(); }

// The coroutine owns both parameters, so the caller's own values may go while the post is under
// way.
Task<HttpResult> HttpTaskUMO::PostURL(QString path, WebForm form) {
    // Without a base address the path alone is no address, and the post is refused as unconfigured.
    AddCommon(form);
    co_return co_await HttpTask::PostURL(UMO::g_strURLBase + path, std::move(form));
}
