/*
 * Opens the hub's popups: the member centre, the ranking and the exchange. A tap first takes a
 * busy hold and gives up without one, then gathers the data, and only then builds the panel. For
 * the member centre the data travels through the scene's RecordData and TracePoint, so these are
 * filled before the panel is created. The role stage belongs to the hub, moves into the member
 * panel while that is open, and goes home on dismissal.
 */
#include "foundation/net/http_task.h"
#include "panels/exchange/exchange_dialog.h"
#include "panels/member/member_panel.h"
#include "panels/rank/rank_panel.h"
#include "panels/rank/rank_request.h"
#include "platform/messages.h"
#include "platform/openers/exchange.h"
#include "platform/popups.h"
#include "platform/settings.h"
#include "platform/state/addresses.h"
#include "platform/state/managers.h"
#include "platform/state/screen_roots.h"
#include "platform/state/user.h"
#include "platform/web/http_task_umo.h"
#include "scenes/flows/accept_reply.h"
#include "scenes/select/select_content.h"

namespace {

/// A hundred records of the stored history.
constexpr qsizetype kLongestSingleTrace = 900;
constexpr int kFirstRankType = 1;

/// Reads hexadecimal 32-bit values between commas, and skips whatever else stands there. A history is never empty:
/// it holds the present points at least.
QList<int> ParseTracePoint(const QString& text) {
    // "64,zz,FFFFFFFF" gives 100 and -1: the middle piece does not parse, and the last one wraps
    // to a negative int. An empty text splits into one empty piece, which fails too, so the
    // present points are returned.
    QList<int> points;
    for (const QString& piece : text.split(',')) {
        bool isNumber = false;
        const uint bits = piece.toUInt(&isNumber, 16);
        if (isNumber) points += static_cast<int>(bits);
    }
    return points.isEmpty() ? QList{UMO::g_iPoint} : points;
}

// Anything but a list yields no offers, which ExchangeBtnAction answers with an error message.
QList<ExchangeData> ReadOffers(const Json& selection) {
    QList<ExchangeData> offers;
    if (!selection.is_array()) return offers;
    for (const Json& offer : selection) {
        offers.append({.iCoin = Extensions::SafeInt(offer, "coin"), .iPoint = Extensions::SafeInt(offer, "point")});
    }
    return offers;
}

}  // namespace

Task<> SelectContent::MemberBtnAction(int tag) {
    UMO::g_Sound->PlayOK();
    if (m_MemberPanel) co_return;
    auto busy = Scene()->TryBusy(Overlay::Dimmed);
    if (!busy) co_return;

    if (Scene()->IsOnline) {
        if (!co_await HttpRecord()) co_return;
    } else {
        Scene()->ReadSingleRecordData();
        // The history has its oldest value first, so keeping the right end drops the oldest
        // records. At 900 characters for a hundred records, each has room for eight digits and a
        // comma.
        Scene()->TracePoint = ParseTracePoint(UMO::GetString("SingleTracePoint").right(kLongestSingleTrace));
    }
    // The hold moves along, because the scene has to stay busy beyond this function, until the
    // panel is ready.
    co_await ShowMemberPanel(tag, std::move(busy));
}

Task<bool> SelectContent::HttpRecord() {
    WebForm form;
    HttpTask::AddParam(form, "online", true);
    HttpTask::AddParam(form, "read", true);
    const HttpResult reply = co_await HttpTaskUMO::PostURL(Global::g_strURLPath + "Record.php", form);
    if (!co_await AcceptReply(reply)) co_return false;

    // Cleared only once the reply is accepted, so a failed request leaves the earlier statistics
    // in place.
    Scene()->RecordData.clear();
    UMO::FetchRecordData(reply.JSON, Scene()->RecordData);
    Scene()->TracePoint = ParseTracePoint(Extensions::SafeString(reply.JSON, "tracepoint"));
    co_return true;
}

Task<> SelectContent::ShowMemberPanel(int tag, BusyHold busy) {
    // The callback cannot wait, so it hands the first tab's task out through this variable, and
    // the wait follows once the panel exists.
    Task<> firstTab;
    m_MemberPanel = Popups::Create<MemberPanel>("MemberPanel", UMO::GetContentRT("Select"),
                                                [&](MemberPanel& panel) { firstTab = panel.InitMemberPanel(tag); });
    if (!m_MemberPanel) co_return;
    co_await firstTab;

    MoveRoleStage(m_MemberPanel);
    connect(this, &SelectContent::RoleShown, m_MemberPanel, &MemberPanel::OnRoleChanged);
    // The stage hangs under the panel and has to leave it before the panel goes. Clearing the
    // pointer at dismissal also lets the next tap pass the guard in MemberBtnAction without
    // waiting for the old object to be destroyed.
    connect(m_MemberPanel->Base(), &BasePanel::OnDismiss, this, [this] {
        MoveRoleStage(nullptr);
        m_MemberPanel = nullptr;
    });
    // Connected before Show, so that the ready signal cannot come too early to free the scene.
    busy.ReleaseOn(m_MemberPanel->Base(), &BasePanel::OnReady);
    m_MemberPanel->Show();
}

// A null panel brings the stage home. The change button and the speech bubble belong to the hub's
// own layout and are hidden while the stage is away.
void SelectContent::MoveRoleStage(MemberPanel* panel) {
    m_LayerStage->SetParent(panel ? panel->LayerStageParent() : m_LayerStageParent);
    m_ChangeBtn->View()->SetActive(!panel);
    m_SayText->Parent()->SetActive(!panel);
}

Task<> SelectContent::RankBtnAction() {
    UMO::g_Sound->PlayOK();
    if (m_RankPanel) co_return;
    const auto busy = Scene()->TryBusy(Overlay::Dimmed);
    if (!busy) co_return;

    const QList<RankData> rows = co_await RequestRanking(Scene()->IsOnline, kFirstRankType);
    // No rows, for whatever reason, means no panel. The hold then ends with this function.
    if (!rows.isEmpty()) ShowRankPanel(rows);
}

void SelectContent::ShowRankPanel(const QList<RankData>& rows) {
    m_RankPanel = Popups::Open<RankPanel>("RankPanel", UMO::GetContentRT("Select"),
                                          [&](RankPanel& panel) { panel.InitRankPanel(Scene()->GetRankType(), rows); });
    if (m_RankPanel) connect(m_RankPanel->Base(), &BasePanel::OnDismiss, this, [this] { m_RankPanel = nullptr; });
}

Task<> SelectContent::ExchangeBtnAction() {
    UMO::g_Sound->PlayOK();
    const auto busy = Scene()->TryBusy(Overlay::Dimmed);
    if (!busy) co_return;

    WebForm form;
    HttpTask::AddParam(form, "act", 0);
    HttpTask::AddParam(form, "coin", 0);
    const HttpResult reply = co_await HttpTaskUMO::PostURL("Common/Exchange.php", form);
    if (!co_await AcceptReply(reply)) co_return;

    // Taken before the offers are looked at, so the balances are refreshed even when there is
    // nothing to exchange.
    TakeBalances(Extensions::Member(reply.JSON, "self"));
    const QList<ExchangeData> offers = ReadOffers(Extensions::Member(reply.JSON, "selection"));
    // Without offers the dialog is not even tried. Both that case and a dialog that could not be
    // opened end in the message below.
    if (const ExchangeDialog* dialog = offers.isEmpty() ? nullptr : UMO::ShowExchange(nullptr, offers)) {
        connect(dialog, &ExchangeDialog::OnExchanged, this, [this] { OnPointChanged(UMO::g_iPoint); });
    } else {
        Global::ShowMessage(nullptr, Global::MakeLangKey("UMOCommon", "ErrorUnknown"));
    }
}

void SelectContent::TakeBalances(const Json& self) {
    // The key is tested first because SafeInt alone cannot tell a missing balance from one of
    // zero. A missing key leaves the balance as it was.
    if (self.contains("coin")) UMO::SetInt("Coin", Extensions::SafeInt(self, "coin"));
    if (self.contains("point")) {
        UMO::g_iPoint = Extensions::SafeInt(self, "point");
        m_Point->SetPoint(UMO::g_iPoint, 0);
    }
}
