/*
 * Ties the offline hub to the settings on the device and to the web service that mirrors the
 * player's record and items. A record that the service offers is restored after the player agrees;
 * the device's own is posted while its dirty flag is set, and the flag falls once the service has
 * accepted it. Items are merged one by one, and a grant among them is acknowledged by a report.
 * These web calls do nothing when online and hold the scene busy while they wait. A mode chosen in
 * the dialog is put into App's globals before the game scene takes over.
 */
#include "shell/hub/app_select_manager.h"

#include <algorithm>
#include <limits>

#include "engine/assets/qml_types.h"
#include "foundation/net/http_task.h"
#include "foundation/store/transaction.h"
#include "platform/messages.h"
#include "platform/popups.h"
#include "platform/scene_switch.h"
#include "platform/settings.h"
#include "platform/state/addresses.h"
#include "platform/state/managers.h"
#include "platform/state/user.h"
#include "platform/web/http_task_umo.h"
#include "scenes/flows/accept_reply.h"
#include "shell/app.h"
#include "shell/game_state.h"
#include "shell/hub/mode_dialog.h"
#include "shell/items/item_reports.h"
#include "shell/items/items.h"
#include "shell/records/single_record.h"

REGISTER_QML_TYPE(AppSelectManager);

using namespace Extensions;

namespace {

// Set while the device holds a record that the service has not accepted yet.
constexpr auto kDirtyKey = "SingleRecordDirty";

WebForm RecordForm(bool isRead) {
    WebForm form;
    HttpTask::AddParam(form, "online", false);
    HttpTask::AddParam(form, "read", isRead);
    return form;
}

Task<HttpResult> PostRecord(const WebForm& form) {
    return HttpTaskUMO::PostURL(Global::g_strURLPath + "Record.php", form);
}

/// Offline play needs no network, so a service that can't be reached is not worth a message.
Task<bool> AcceptIfReached(HttpResult reply) {
    if (!reply.IsSuccess) co_return false;
    co_return co_await AcceptReply(reply, OnNegativeCode::Stay);
}

}  // namespace

Task<bool> AppSelectManager::Init() { co_return App::Init(); }

void AppSelectManager::InitSingle() {
    SelectManager::InitSingle();
    App::g_Table.Reset();
}

Task<> AppSelectManager::HttpRecoverSingleRecord() {
    if (IsOnline) co_return;
    const BusyHold busy = TryBusy(Overlay::Dimmed);
    if (!busy) co_return;

    WebForm form = RecordForm(true);
    HttpTask::AddParam(form, "recover", true);
    const HttpResult reply = co_await PostRecord(form);
    // A reply without "recover" has nothing to offer, so the player isn't asked.
    if (!co_await AcceptIfReached(reply) || !reply.JSON.contains("recover")) co_return;
    if (co_await Global::ShowConfirm(TopTransform(), Global::MakeLangKey("UMOCommon", "RecoverSingleRecord"))) {
        RestoreRecord(reply.JSON);
    }
}

void AppSelectManager::RestoreRecord(const Json& record) {
    // Lives to the end of the function, so that the name, points, role and counters are written
    // within one transaction.
    const SQLTransaction together;
    // A field that the reply lacks leaves the device's value as it is.
    if (record.contains("name")) {
        UMO::g_strAccount = StringOrEmpty(record, "name");
        UMO::SetString("SingleName", UMO::g_strAccount);
        UpdateAccount(UMO::g_strAccount);
    }
    if (record.contains("point")) {
        UMO::g_iPoint = SafeInt(record, "point");
        UMO::SetInt("SinglePoint0", UMO::g_iPoint);
        UpdatePoint(UMO::g_iPoint);
    }
    if (record.contains("role")) {
        const int role = SafeInt(record, "role");
        UMO::SetInt("SingleRole", role);
        UpdateRole(role);
    }
    SingleRecord::StoreCounters(record);
}

Task<> AppSelectManager::HttpPostSingleRecord() {
    // Leaving here keeps the flag, so a later call can still post the record.
    if (IsSceneBusy() || IsOnline || !UMO::GetBool(kDirtyKey)) co_return;
    // An empty record must never replace one that the service may hold.
    if (SingleRecord::IsEmpty()) {
        UMO::SetBool(kDirtyKey, false);
        co_return;
    }

    const BusyHold busy = HoldBusy(Overlay::Dimmed);
    WebForm form = RecordForm(false);
    HttpTask::AddParam(form, "name", UMO::g_strAccount);
    HttpTask::AddParam(form, "point", UMO::g_iPoint);
    HttpTask::AddParam(form, "role", UMO::g_iRole);
    SingleRecord::AddCounters(form);
    // When the service can't be reached or refuses, the flag stays set and the record remains due.
    if (co_await AcceptIfReached(co_await PostRecord(form))) UMO::SetBool(kDirtyKey, false);
}

Task<> AppSelectManager::HttpGetItemInfo() {
    if (IsOnline) co_return;
    const BusyHold busy = TryBusy(Overlay::Dimmed);
    if (!busy) co_return;

    const HttpResult reply = co_await App::HttpFetchItems();
    if (!co_await AcceptIfReached(reply)) co_return;

    bool hasGrant = false;
    // The |= has no short cut, so the merge runs for each item even after a grant was found.
    for (const QString& item : DefineApp::ItemKey) hasGrant |= UpdateItemInfo(reply.JSON, item);
    // The mirror has been adopted, so a transfer no longer lets the next fetch raise the counts.
    UMO::RemoveKey("Transfer");
    IsTransfer = false;
    // Comes after the merge because the report carries the counts and passes as they now stand on
    // the device.
    if (hasGrant) co_await App::HttpUpdateItemAdmin();
}

bool AppSelectManager::UpdateItemInfo(const Json& json, const QString& item) const {
    const std::string name = item.toStdString();
    if (!json.contains(name)) return false;
    const Json& mirror = json[name];
    const qint64 remain = SafeInt(mirror, "remain");
    const qint64 remainAdmin = SafeInt(mirror, "remainAdmin");
    const qint64 expire = SafeLong(mirror, "expire");
    const qint64 expireAdmin = SafeLong(mirror, "expireAdmin");

    // The mirror may lag behind the device, so it only ever takes away; unless it grants, or the device is new to it.
    const bool isAdopting = IsNewPlayer || IsTransfer;
    // With 5 on the device, a mirror of 3 lowers it to 3 and a mirror of 8 changes nothing. A
    // mirror of 8 with a grant of 2 makes it 10.
    if (isAdopting || remainAdmin != 0 || remain < App::GetItemRemain(item)) {
        // The sum is made in 64 bits and clamped before it is narrowed, so it can neither overflow
        // nor fall below 0.
        App::SetItemRemain(item, int(std::clamp<qint64>(remain + remainAdmin, 0, std::numeric_limits<int>::max())));
    }
    // A granted end replaces the old one and isn't added to it. A mirror without a pass gives 0,
    // which makes SetItemExpire remove the device's pass.
    if (isAdopting || expireAdmin != 0 || expire < App::GetItemExpire(item)) {
        App::SetItemExpire(item, expireAdmin != 0 ? expireAdmin : expire);
    }
    return remainAdmin != 0 || expireAdmin != 0;
}

void AppSelectManager::ReadSingleRecordData() { RecordData = SingleRecord::Rows(); }

QList<int> AppSelectManager::GetRankType() const { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; }

void AppSelectManager::SingleBtnAction(bool isBattle) {
    UMO::g_Sound->PlayOK();
    if (IsSceneBusy()) return;
    Popups::Open<ModeDialog>("ModeDialog", TopTransform(), [&](ModeDialog& dialog) {
        dialog.InitMode(isBattle);
        // The signal comes after this function has returned, so isBattle is captured by value.
        connect(&dialog, &ModeDialog::OnMode, this, [isBattle](GameMode mode) { OnSingleMode(isBattle, mode); });
    });
}

void AppSelectManager::OnSingleMode(bool isBattle, GameMode mode) {
    UMO::g_Sound->PlayCancel();
    // PosToSeat reads this flag, so it has to be right before the game scene is loaded.
    App::g_isBattle = isBattle;
    App::g_isObserver = false;
    App::g_Table.iMode = mode;
    UMO::ReplaceSceneGame(true);
}
