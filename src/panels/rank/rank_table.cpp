/*
 * Draws the rows of a ranking and opens a player's statistics when a row is tapped. UpdateCell
 * fills a cell and remembers the row's user, whom OnClick then sends to the service before
 * ShowStatistics displays the reply. Whether the scene ranks accounts or devices decides how the
 * player's own row is recognised, and whether levels and account avatars are shown.
 */
#include "panels/rank/rank_table.h"

#include "foundation/net/http_task.h"
#include "foundation/util/numbers.h"
#include "panels/rank/rank_request.h"
#include "platform/messages.h"
#include "platform/openers/user_info.h"
#include "platform/player/avatars.h"
#include "platform/state/addresses.h"
#include "platform/state/device.h"
#include "platform/state/hooks.h"
#include "platform/state/user.h"
#include "platform/web/http_task_umo.h"
#include "scenes/base/base_scene.h"
#include "scenes/flows/accept_reply.h"

REGISTER_QML_TYPE(RankTable);
REGISTER_QML_TYPE(RankCell);

namespace {

constexpr int kOwnValueColor = 0xA6D87F;

bool IsOwn(const QString& uid) {
    // Online the ID is compared as a number with the account's, otherwise as text with the
    // device's.
    return IsRankingOnline() ? YUtil::StrToI(uid) == UMO::g_iUserID : uid == Global::g_strDeviceID;
}

void ShowStatistics(const Json& reply) {
    using namespace Extensions;
    QList<RecordData> rows;
    UMO::FetchRecordData(reply, rows);
    if (rows.isEmpty()) {
        Global::ShowMessage(nullptr, Global::MakeLangKey("UMOCommon", "ErrorUnknown"));
        return;
    }
    // The role and the level fall back to 1 when the reply lacks them.
    const auto numberOrOne = [&](const char* key) { return reply.contains(key) ? SafeInt(reply, key) : 1; };
    UMO::ShowUserInfo(nullptr, SafeInt(reply, "uid"), StringOrEmpty(reply, "name"), numberOrOne("role"),
                      numberOrOne("level"), rows);
}

}  // namespace

void RankCell::Awake() {
    // Kept before UpdateCell can change it, so that a highlighted cell can return to it when it is
    // filled with another row.
    m_PlainValueColor = m_ValueBG->Color();
    if (!m_Button) return;
    // The avatar is a button of its own, and would swallow the tap.
    for (const YButton* button : {m_Button, m_Icon->Button()})
        connect(button, &YButton::OnClick, this, &RankCell::OnClick);
}

void RankCell::UpdateCell(YTable<RankData>* table, int index, const RankData& data) {
    m_strUserID = data.strUID;
    // The highlight marks the player within the list; the separate own row keeps the plain colour.
    m_ValueBG->SetColor(index != kOwnRow && IsOwn(data.strUID) ? YUtil::RGB(kOwnValueColor) : m_PlainValueColor);
    ShowRank(data);
    if (index == kOwnRow) {
        // The own row takes its name, role and level from the local state, while its rank and
        // value still come from the data.
        ShowPlayer(UMO::g_strAccount, UMO::g_iRole, UMO::g_iUserID, UMO::g_iLevel);
    } else {
        ShowPlayer(data.strName, data.iRole, YUtil::StrToI(data.strUID), data.iLevel);
    }
    const auto& format = UMO::s_ParseRecordFormatDelegate;
    // Without a formatter the value stays blank.
    m_Value->SetText(format ? format(static_cast<RankTable*>(table)->CurrentType(), data.strValue) : "");
}

void RankCell::ShowRank(const RankData& data) {
    // Whoever has scored nothing has no rank, wherever the service sorted them.
    const int rank = data.strValue == "0" ? 0 : YUtil::StrToI(data.strNo);
    const bool hasMedal = rank >= 1 && rank <= m_Top3.size();
    m_RankImage->SetActive(hasMedal);
    m_RankText->SetActive(!hasMedal);
    // With three pictures, rank 1 uses the first and rank 4 is written as text. A value of "0"
    // makes the rank 0 even if the row says 2, so it shows "---".
    hasMedal ? m_RankImage->SetSprite(m_Top3[rank - 1]) : m_RankText->SetText(rank != 0 ? data.strNo : "---");
}

void RankCell::ShowPlayer(const QString& name, int role, int userID, int level) {
    const bool isOnline = IsRankingOnline();
    // An offline row carries a device's ID, which names no account, so the icon gets 0.
    m_Icon->SetIcon(UMO::EnsureRoleID(role), isOnline ? userID : 0);
    m_Nickname->SetText(name);
    m_Level->View()->SetActive(isOnline);
    if (isOnline) m_Level->SetLevel(level, false);
}

Task<> RankCell::OnClick() {
    const BusyHold busy = BaseScene::Current()->TryBusy(Overlay::Dimmed);
    if (!busy) co_return;
    WebForm form;
    HttpTask::AddParam(form, "online", IsRankingOnline());
    HttpTask::AddParam(form, "read", true);
    // Copied into the form before the wait, so the request keeps its user even if the cell is
    // filled with another row meanwhile.
    HttpTask::AddParam(form, "user", m_strUserID);
    const HttpResult reply = co_await HttpTaskUMO::PostURL(Global::g_strURLPath + "Record.php", form);
    if (co_await AcceptReply(reply)) ShowStatistics(reply.JSON);
}
