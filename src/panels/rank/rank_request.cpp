/*
 * Posts a ranking request and turns the accepted reply into rows. Callers can take an empty list
 * as the sign of failure, since the player has been told by then.
 */
#include "panels/rank/rank_request.h"

#include "foundation/net/http_task.h"
#include "foundation/util/numbers.h"
#include "platform/messages.h"
#include "platform/state/addresses.h"
#include "platform/web/http_task_umo.h"
#include "scenes/base/base_scene.h"
#include "scenes/flows/accept_reply.h"

Task<QList<RankData>> RequestRanking(bool isOnline, int type) {
    WebForm form;
    HttpTask::AddParam(form, "online", isOnline);
    HttpTask::AddParam(form, "type", type);
    const HttpResult reply = co_await HttpTaskUMO::PostURL(Global::g_strURLPath + "Rank.php", form);

    QList<RankData> rows;
    if (!co_await AcceptReply(reply)) co_return rows;
    UMO::FetchRankData(reply.JSON, rows);
    // Covers a reply that was accepted but holds no rows; AcceptReply has dealt with the others
    // above.
    if (rows.isEmpty()) Global::ShowMessage(nullptr, Global::MakeLangKey("UMOCommon", "ErrorUnknown"));
    co_return rows;
}

bool IsRankingOnline() { return YUtil::StrToB((*BaseScene::Current())["isOnline"]); }
