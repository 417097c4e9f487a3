/*
 * Prepares the hub for an online or an offline visit and pays out the reward for an advert.
 * Offline, the device's player is set up before the content is initialized, because the content
 * works with the same user globals. A reward passes from the advert through the service's reply
 * into the points, then to the message and last to the caller's callback.
 */
#include "scenes/select/select_manager.h"

#include "engine/assets/qml_types.h"
#include "engine/core/wait.h"
#include "foundation/net/http_task.h"
#include "foundation/util/numbers.h"
#include "platform/messages.h"
#include "platform/openers/notices.h"
#include "platform/player/avatars.h"
#include "platform/player/single_player.h"
#include "platform/settings.h"
#include "platform/state/user.h"
#include "platform/web/http_task_umo.h"
#include "scenes/flows/accept_reply.h"
#include "scenes/flows/reward_gate.h"
#include "scenes/select/select_content.h"

REGISTER_QML_TYPE(SelectManager);

namespace {

constexpr double kSettleSeconds = 0.1;
constexpr int kOwnPurse = 0;
constexpr int kDefaultRole = 1;

/// Online the service keeps the total; offline it only says what to add to the device's purse.
void TakeRewardPoints(const Json& reply, bool isOnline) {
    if (isOnline && reply.contains("point")) UMO::g_iPoint = Extensions::SafeInt(reply, "point");
    if (!isOnline && reply.contains("addpoint")) {
        UMO::g_iPoint = UMO::GetSinglePoint(kOwnPurse, Extensions::SafeInt(reply, "addpoint"), true);
        // Marks the offline record as changed, since these points were added on the device.
        UMO::SetBool("SingleRecordDirty", true);
    }
}

}  // namespace

void SelectManager::Awake() {
    // Set first, so that whatever the base class starts can already reach the scene through
    // Instance.
    Instance = this;
    BaseScene::Awake();
}

Task<> SelectManager::OnInitialize(std::any data, ProgressSink progress) {
    co_await BaseScene::OnInitialize(std::move(data), progress);
    // Read only after the base class has taken in the data for this scene.
    IsOnline = YUtil::StrToB((*this)["isOnline"]);
    if (!IsOnline) InitSingle();
    m_Content->OnInitialize();
    co_await LoadResourcesAsync(progress);
    co_await Delay(kSettleSeconds);
}

Task<> SelectManager::OnEnter() {
    co_await BaseScene::OnEnter();
    co_await m_Content->OnEnter();
    co_await UMO::ProcessNotice(TopTransform());
}

// The content is asked only when the base class has not used the key.
bool SelectManager::BackBtnAction() { return BaseScene::BackBtnAction() || m_Content->GoBack(); }

void SelectManager::InitSingle() {
    const UMO::SingleName single = UMO::GetSingleName();
    IsNewPlayer = single.isNew;
    IsTransfer = UMO::GetBool("Transfer");
    // Overwrites the identity of an earlier online login, which would otherwise carry over into
    // the offline visit.
    UMO::g_iUserID = 0;
    UMO::g_LoginType = LoginType::None;
    UMO::g_strAccount = single.name;
    UMO::g_strLoginKey = "";
    // The call that TakeRewardPoints makes, here with nothing to add.
    UMO::g_iPoint = UMO::GetSinglePoint(kOwnPurse, 0, true);
    UMO::g_iRole = UMO::EnsureRoleID(UMO::GetInt("SingleRole", kDefaultRole));
}

Task<> SelectManager::RewardBtnAction(std::function<void()> onSuccess) {
    const QString question = IsOnline ? "RewardConfirmOnline" : "RewardConfirmOffline";
    // The hold lasts until the function ends, so the scene stays busy through the request and the
    // message. Without a reward it is empty and nothing is requested.
    const BusyHold earned = co_await WatchRewardedAdvert({Global::MakeLangKey("UMOCommon", question)});
    if (earned) co_await HttpRewardPoint(std::move(onSuccess));
}

Task<> SelectManager::HttpRewardPoint(std::function<void()> onSuccess) {
    WebForm form;
    HttpTask::AddParam(form, "online", IsOnline);
    const HttpResult reply = co_await HttpTaskUMO::PostURL("Common/Reward.php", form);
    // A refused reply ends here: no points, no message of success and no callback.
    if (!co_await AcceptReply(reply)) co_return;

    TakeRewardPoints(reply.JSON, IsOnline);
    co_await Global::ShowMessage(TopTransform(), Global::MakeLangKey("UMOCommon", "RewardSuccess"),
                                 {Extensions::SafeInt(reply.JSON, "addpoint")});
    // Calling an empty std::function would throw, so a caller may pass none.
    if (onSuccess) onSuccess();
}
