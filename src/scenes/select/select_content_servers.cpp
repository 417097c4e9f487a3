/*
 * Leads the player from the server button to a game server. A tap refreshes the list when it is
 * stale, and then reports maintenance, logs in to the only server, or slides in the cards to
 * choose from. LoginServer parks a busy hold in m_Login, and the link answers later through the
 * signals connected in OnEnable. The answer either replaces the scene or takes the hold out again,
 * so that the scene is freed after a failure.
 */
#include <algorithm>

#include "engine/tween/tweens.h"
#include "foundation/net/http_task.h"
#include "foundation/text/y_util_localization.h"
#include "foundation/util/time.h"
#include "panels/widgets/server_button.h"
#include "platform/link/server_list.h"
#include "platform/messages.h"
#include "platform/scene_switch.h"
#include "platform/settings.h"
#include "platform/state/managers.h"
#include "platform/web/http_task_umo.h"
#include "scenes/flows/accept_reply.h"
#include "scenes/select/select_content.h"

namespace {

constexpr auto kListStampKey = "LastServerStamp";
// One day, 86,400,000 milliseconds.
constexpr qint64 kListLifeMs = 24 * 60 * 60 * 1000;
constexpr double kSlideSeconds = 0.2;
/// A refusal with a higher code ends the visit: no server would take this login.
constexpr int kLastPassingLoginError = 20000;

// The stamp is kept apart from the list, so a recent stamp alone is not enough: an empty list is
// fetched in any case. A list exactly one day old already counts as stale.
bool IsServerListStale() {
    return UMO::g_lstServer.isEmpty() || UMO::GetInt64(kListStampKey) <= YUtil::CurrentTimeMillis() - kListLifeMs;
}

void TakeServerList(const Json& servers) {
    using namespace Extensions;
    // Emptied before the check, so a reply without a list leaves no servers and ServerBtnAction
    // reports maintenance.
    UMO::g_lstServer.clear();
    if (!servers.is_array()) return;
    for (const Json& server : servers) {
        UMO::g_lstServer += ServerData{.iID = SafeInt(server, "id"),
                                       .iType = SafeInt(server, "type"),
                                       .strURL = SafeString(server, "url"),
                                       .isFull = SafeBool(server, "full")};
    }
    // A lone server is not stamped, so the next tap asks whether there are more by then.
    if (UMO::g_lstServer.size() < 2) return;
    // The position in this list is also the number of the card, so the order must be settled
    // before ShowServer fills the cards.
    std::sort(UMO::g_lstServer.begin(), UMO::g_lstServer.end());
    UMO::SetInt64(kListStampKey, YUtil::CurrentTimeMillis());
}

/// False when the service gave no list, which the player has then been told.
Task<bool> FetchServerList() {
    WebForm form;
    HttpTask::AddParam(form, "act", 0);
    HttpTask::AddParam(form, "coin", 0);
    const HttpResult reply = co_await HttpTaskUMO::PostURL("Common/Server.php", form);
    // A refused reply leaves both the list and its stamp untouched, so the next tap asks again.
    if (!co_await AcceptReply(reply)) co_return false;
    TakeServerList(Extensions::Member(reply.JSON, "server"));
    co_return true;
}

/// One layer leaves to the right, and then the other comes in from there.
Tween Swap(Node* leaving, Node* coming, double screenWidth) {
    // With a width of 1280 the coming layer waits at 1280 while the other moves there in 0.2
    // seconds, and then needs 0.2 seconds itself to reach 0.
    coming->SetAnchoredX(screenWidth);
    return Tween::Sequence(coming)
        .Append(Tweens::MoveX(leaving, screenWidth, kSlideSeconds).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(coming, 0, kSlideSeconds).SetEase(Ease::Linear));
}

}  // namespace

void SelectContent::OnEnable() {
    const ServerEvents* link = UMOServer::Events();
    connect(link, &ServerEvents::OnClose, this, &SelectContent::OnGSDisconnected);
    connect(link, &ServerEvents::OnError, this, &SelectContent::OnGSDisconnected);
    connect(link, &ServerEvents::OnEvent, this, &SelectContent::OnGSEvent);
}

// Drops every connection from the link to this view, so that enabling it again does not connect
// the slots twice.
void SelectContent::OnDisable() { UMOServer::Events()->disconnect(this); }

Task<> SelectContent::ServerBtnAction() {
    UMO::g_Sound->PlayOK();
    BusyHold busy = Scene()->TryBusy();
    if (!busy) co_return;

    if (IsServerListStale()) {
        busy.ShowProgress();
        if (!co_await FetchServerList()) co_return;
    }
    switch (UMO::g_lstServer.size()) {
        case 0:
            Global::ShowMessage(Scene()->TopTransform(), Global::MakeLangKey("UMOCommon", "ErrorMaintenance"));
            break;
        // LoginServer takes a hold of its own before the one here ends, so the scene is not free
        // in between.
        case 1: LoginServer(0); break;
        default: ShowServer(std::move(busy));
    }
}

Task<> SelectContent::ShowServer(BusyHold busy) {
    for (int index = 0; index < m_ServerBtn.size(); ++index) {
        ServerButton* card = m_ServerBtn[index];
        // With four cards and three servers, card 3 is switched off.
        const bool hasServer = index < UMO::g_lstServer.size();
        card->View()->SetActive(hasServer);
        if (!hasServer) continue;
        card->InitServerButton(UMO::g_lstServer[index].iID, UMO::g_lstServer[index].isFull);
        // The cards outlive each showing of the list. Without this, a card would log in once for
        // every time that the list had been opened.
        card->Button()->disconnect(this);
        connect(card->Button(), &YButton::OnClick, this, [this, index] {
            UMO::g_Sound->PlayOK();
            LoginServer(index);
        });
    }
    busy.DismissProgress();
    m_LayerServer->SetActive(true);
    co_await Swap(m_LayerButton, m_LayerServer, m_ScreenSize.width());
}

Task<> SelectContent::HideServer() {
    UMO::g_Sound->PlayCancel();
    const BusyHold busy = Scene()->TryBusy();
    if (!busy) co_return;
    co_await Swap(m_LayerServer, m_LayerButton, m_ScreenSize.width());
    // Only after the slide, or the layer would vanish instead of moving out.
    m_LayerServer->SetActive(false);
}

void SelectContent::LoginServer(int index) {
    // Set before the login starts, so that an answer finds the hold in place. The index must lie
    // within the server list.
    m_Login = Scene()->HoldBusy(Overlay::Dimmed);
    UMO::g_iServerID = UMO::g_lstServer[index].iID;
    UMOServer::LoginServer(UMO::g_lstServer[index].strURL);
}

void SelectContent::OnGSEvent(ServerEvent event, const QList<int>& arguments) {
    // m_Login is left alone here, so the scene stays busy while the lobby replaces it.
    if (event == ServerEvent::LoginSuccess) UMO::ReplaceSceneLobby();
    // A refusal must carry its code as the first argument, since first() needs a list that is not
    // empty.
    if (event == ServerEvent::LoginFailed) OnLoginFailed(arguments.first());
}

Task<> SelectContent::OnLoginFailed(int code) {
    // Taken from the link, whose close follows a refusal and would free the scene behind the message.
    BusyHold busy = std::move(m_Login);
    const QString key = YUtilLocalization::NumberedKey("LoginError", code);
    co_await Global::ShowMessage(Scene()->TopTransform(), Global::MakeLangKey(key), {code});
    // Code 20000 still leaves the player here, free to choose another server; 20001 leads back to
    // the welcome scene.
    if (code <= kLastPassingLoginError) co_return;
    busy.KeepUntilAnswered();
    UMO::ReplaceSceneWelcome(false);
}

Task<> SelectContent::OnGSDisconnected() {
    // Taken before the check below, so the scene is freed even when no message is due. After a
    // refusal OnLoginFailed already has the hold, and nothing is left to free here.
    const BusyHold busy = std::move(m_Login);
    if (UMOServer::IsServerAlive || UMOServer::IsLogout) co_return;
    co_await Global::ShowMessage(Scene()->TopTransform(), Global::MakeLangKey("UMOCommon", "ErrorNetwork"));
}
