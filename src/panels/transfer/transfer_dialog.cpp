/*
 * Drives both ends of a device transfer through one web path, told apart by the "act" parameter.
 * Publishing uploads the local dump, receives a code and then empties the store. Recovering sends
 * a code, replays the dump that comes back and reports completion to the service. Either tap takes
 * a busy hold, asks for confirmation and hands the hold to the request. Both successful paths end
 * by replacing the scene, because the store beneath the running one has been exchanged.
 */
#include "panels/transfer/transfer_dialog.h"

#include "foundation/net/http_task.h"
#include "panels/transfer/transfer_store.h"
#include "platform/messages.h"
#include "platform/scene_switch.h"
#include "platform/state/managers.h"
#include "platform/web/http_task_umo.h"
#include "scenes/base/base_scene.h"
#include "scenes/flows/accept_reply.h"

REGISTER_QML_TYPE(TransferDialog);

namespace {

// These values are sent to the web service as "act", so reordering them would change the meaning
// of a request.
enum Action { ActionCode, ActionRecover, ActionDone };

const QString kPath = "Common/TransferDevice.php";
constexpr int kCodeLength = 8;

WebForm FormFor(Action action) {
    WebForm form;
    HttpTask::AddParam(form, "act", action);
    return form;
}

/// The record is here already, so the reply changes nothing.
Task<> RecoverDone(int uid) {
    WebForm form = FormFor(ActionDone);
    HttpTask::AddParam(form, "uid", uid);
    co_await HttpTaskUMO::PostURL(kPath, form);
}

Task<> Tell(const QString& key, const FormatArgs& args = {}) {
    return Global::ShowMessage(nullptr, Global::MakeLangKey("UMOCommon", key), args);
}

}  // namespace

void TransferDialog::InitTransfer() {
    Init();
    AutoDismiss = false;
    m_isCancelable = false;
    m_Recover->SetInteractable(false);
    connect(m_Recover, &YButton::OnClick, this, &TransferDialog::RecoverBtnAction);
    connect(m_Publish, &YButton::OnClick, this, &TransferDialog::PublishBtnAction);
    connect(m_InputCode, &InputField::ValueChanged, this, &TransferDialog::OnCodeChanged);
    connect(this, &AlertDialog::OnPositive, this, &TransferDialog::CloseBtnAction);
    // A code that was published earlier and is still valid takes the place of the publish button,
    // so the player can read it again after a restart.
    if (const QString code = TransferStore::PublishedCode(); !code.isEmpty()) ShowCode(code);
}

void TransferDialog::ShowCode(const QString& code) {
    m_Code->SetText(code);
    m_Code->SetActive(true);
    m_Publish->View()->SetActive(false);
}

void TransferDialog::OnCodeChanged(const QString& code) {
    m_strCode = code;
    // Any text enables the button. Its length is checked at the tap, where a wrong one can be
    // explained.
    m_Recover->SetInteractable(!code.isEmpty());
}

Task<> TransferDialog::PublishBtnAction() {
    BusyHold busy = BaseScene::Current()->TryBusy();
    if (busy && co_await Global::ShowConfirm(nullptr, Global::MakeLangKey("UMOCommon", "TransferConfirmPublish"))) {
        // The hold moves into the request, which outlives this coroutine.
        HttpPublish(std::move(busy));
    }
}

Task<> TransferDialog::HttpPublish(BusyHold busy) {
    busy.ShowProgress();
    const QString dump = TransferStore::Dump();
    if (dump.isEmpty()) co_return;
    WebForm form = FormFor(ActionCode);
    form.AddBinaryData("Record", dump.toUtf8());
    const HttpResult reply = co_await HttpTaskUMO::PostURL(kPath, form);
    if (!co_await AcceptReply(reply)) co_return;

    const QString code = Extensions::SafeString(reply.JSON, "code");
    // GiveAway empties the store, so it runs after the reply has been accepted and a code has been
    // found in it. If the code can't be saved, the store is kept and the player sees an error.
    if (code.isEmpty() || !TransferStore::GiveAway(code)) co_return co_await Tell("ErrorUnknown");
    ShowCode(code);
    // Awaited, so the player can note the code before the scene is replaced.
    co_await Tell("TransferPublish", {code});
    UMO::ReplaceSceneSplash();
}

Task<> TransferDialog::RecoverBtnAction() {
    UMO::g_Sound->PlayOK();
    BusyHold busy = BaseScene::Current()->TryBusy();
    if (!busy || m_strCode.isEmpty()) co_return;
    // A code of seven characters gets an error text and causes no request.
    if (m_strCode.size() != kCodeLength) {
        Tell("TransferErrorCode");
    } else if (co_await Global::ShowConfirm(nullptr, Global::MakeLangKey("UMOCommon", "TransferConfirmRecover"))) {
        HttpRecover(std::move(busy));
    }
}

Task<> TransferDialog::HttpRecover(BusyHold busy) {
    busy.ShowProgress();
    WebForm form = FormFor(ActionRecover);
    HttpTask::AddParam(form, "code", m_strCode);
    const HttpResult reply = co_await HttpTaskUMO::PostURL(kPath, form);
    if (!co_await AcceptReply(reply, OnNegativeCode::Stay)) co_return;

    // Replay comes before RecoverDone, so the service hears of completion only once the record is
    // in this device's store. A failed replay reports nothing.
    if (!TransferStore::Replay(Extensions::SafeString(reply.JSON, "record"))) co_return co_await Tell("ErrorUnknown");
    co_await RecoverDone(Extensions::SafeInt(reply.JSON, "uid"));
    // Otherwise InitTransfer could go on showing a code that this device had published for its
    // former record.
    TransferStore::ForgetCode();
    co_await Tell("TransferRecoverDone");
    UMO::ReplaceSceneSplash();
}

void TransferDialog::CloseBtnAction() {
    UMO::g_Sound->PlayCancel();
    // While a request holds the scene, the dialog stays, since the waiting coroutine still uses
    // its members.
    if (!BaseScene::Current()->IsSceneBusy()) Dismiss();
}
