/*
 * Runs a contact form from the first input to the reply of the web service. A change of type,
 * contact or text sets the state of the send button anew. A tap on that button shows a diagnostic
 * report, names a missing entry, or asks for confirmation and then posts the form. The busy hold
 * taken at the tap moves on into the request, so it lasts through question, upload and reply.
 * InitService has to run first, as it makes the connections and sets m_Send.
 */
#include "panels/service/service_dialog.h"

#include "engine/device/gallery.h"
#include "foundation/net/http_task.h"
#include "foundation/popup/alert_dialog.h"
#include "foundation/util/log.h"
#include "panels/service/diagnostics.h"
#include "platform/messages.h"
#include "platform/state/managers.h"
#include "platform/web/http_task_umo.h"
#include "scenes/base/base_scene.h"
#include "scenes/flows/accept_reply.h"

REGISTER_QML_TYPE(ServiceDialog);

namespace {

constexpr int kNoCategory = 0;
constexpr double kToastSeconds = 1.5;

}  // namespace

AlertDialog* ServiceDialog::Base() const { return GetComponent<AlertDialog>(); }

void ServiceDialog::InitService(int type) {
    Base()->Init();
    // The form closes through explicit calls of Dismiss, so a tap on send that finds an entry
    // missing doesn't cost the player the text.
    Base()->AutoDismiss = false;
    connect(Base(), &AlertDialog::OnPositive, this, &ServiceDialog::SendBtnAction);
    connect(m_Close, &YButton::OnClick, this, &ServiceDialog::CloseBtnAction);
    connect(m_Attach, &YButton::OnClick, this, &ServiceDialog::AttachBtnAction);
    // Attach and change share one handler, since a newly picked picture simply takes the place of
    // the old one.
    connect(m_Change, &YButton::OnClick, this, &ServiceDialog::AttachBtnAction);
    connect(m_Trash, &YButton::OnClick, this, &ServiceDialog::TrashBtnAction);
    connect(m_Type, &Dropdown::ValueChanged, this, &ServiceDialog::OnTypeValueChanged);
    connect(m_Contact, &InputField::ValueChanged, this, &ServiceDialog::OnContactChanged);
    connect(m_Content, &InputField::ValueChanged, this, &ServiceDialog::OnContentChanged);

    // The button has to be known before the type is set: a change of value leads to
    // CheckSendInteractable, which uses m_Send.
    m_Send = Base()->GetPositiveButton();
    m_Send->SetInteractable(false);
    m_Type->SetValue(type);
}

void ServiceDialog::Show() { Base()->Show(); }

void ServiceDialog::OnTypeValueChanged(int /*type*/) { CheckSendInteractable(); }

void ServiceDialog::OnContactChanged(const QString& contact) {
    m_strContact = contact;
    CheckSendInteractable();
}

void ServiceDialog::OnContentChanged(const QString& content) {
    m_strContent = content;
    CheckSendInteractable();
}

// An access code in the contact field is enough to enable the button, even with no type chosen and
// no text written.
void ServiceDialog::CheckSendInteractable() { m_Send->SetInteractable(CheckEaster(false) || MissingEntry().isEmpty()); }

QString ServiceDialog::MissingEntry() const {
    // The order decides what the player is told: with both type and contact missing, the type is
    // named first.
    if (m_Type->Value() == kNoCategory) return "ServiceErrorType";
    if (m_strContact.isEmpty()) return "ServiceErrorContact";
    if (m_strContent.isEmpty()) return "ServiceErrorContent";
    return {};
}

bool ServiceDialog::CheckEaster(bool isShow) const {
    const Diagnostics::Report report = Diagnostics::ForAccessCode(m_strContact);
    // The report is built just for showing, so the check after each keystroke costs no more than
    // the comparison of codes.
    if (report && isShow) Global::ShowMessage(nullptr, report());
    return report != nullptr;
}

Task<> ServiceDialog::SendBtnAction() {
    UMO::g_Sound->PlayOK();
    BusyHold busy = BaseScene::Current()->TryBusy();
    // The access code is tried before the entries are checked. A report therefore opens from an
    // incomplete form, and nothing is posted.
    if (!busy || CheckEaster(true)) co_return;
    if (const QString missing = MissingEntry(); !missing.isEmpty()) {
        Global::ShowToast(nullptr, Global::MakeLangKey("UMOCommon", missing), kToastSeconds);
    } else if (co_await Global::ShowConfirm(nullptr, Global::MakeLangKey("UMOCommon", "ServiceConfirmSend"))) {
        // Moving the hold keeps it alive after this coroutine ends, as the request isn't awaited
        // here.
        HttpService(std::move(busy));
    }
}

Task<> ServiceDialog::HttpService(BusyHold busy) {
    busy.ShowProgress();
    WebForm form;
    HttpTask::AddParam(form, "type", m_Type->Value());
    HttpTask::AddParam(form, "contact", m_strContact);
    HttpTask::AddParam(form, "content", m_strContent);
    if (!m_AttachData.isEmpty()) form.AddBinaryData("attach", m_AttachData);

    const HttpResult reply = co_await HttpTaskUMO::PostURL("Common/Service.php", form);
    // A reply that isn't accepted ends the request without Dismiss, so the entries stay in the
    // form.
    if (!co_await AcceptReply(reply, OnNegativeCode::Stay)) co_return;
    co_await Global::ShowMessage(nullptr, reply.Message());
    Base()->Dismiss();
}

Task<> ServiceDialog::CloseBtnAction() {
    UMO::g_Sound->PlayCancel();
    if (BaseScene::Current()->IsSceneBusy()) co_return;
    // The type doesn't count as input: a form in which just a type was chosen closes without a
    // question.
    const bool isBlank = m_strContact.isEmpty() && m_strContent.isEmpty() && m_AttachData.isEmpty();
    if (isBlank || co_await Global::ShowConfirm(nullptr, Global::MakeLangKey("UMOCommon", "ServiceConfirmClose"))) {
        Base()->Dismiss();
    }
}

Task<> ServiceDialog::AttachBtnAction() {
    UMO::g_Sound->PlayOK();
    if (Gallery::IsBusy()) co_return;
    // The hold lasts until the picker returns, so the form can't be sent or closed in the
    // meantime.
    const BusyHold busy = BaseScene::Current()->TryBusy();
    if (!busy) co_return;
    const QString path = co_await Gallery::PickImage();
    // An empty path leaves the present attachment as it is.
    if (!path.isEmpty()) OnAttachFileLoaded(Gallery::ReadFile(path));
}

void ServiceDialog::OnAttachFileLoaded(const QByteArray& data) {
    const QImage preview = Gallery::Decode(data);
    // The file is decoded before anything is replaced, so one that is no readable picture leaves
    // the earlier attachment in place.
    preview.isNull() ? YUtil::LogError("Couldn't load texture") : SetAttachment(data, preview);
}

void ServiceDialog::TrashBtnAction() {
    UMO::g_Sound->PlayOK();
    if (!BaseScene::Current()->IsSceneBusy()) SetAttachment({}, {});
}

void ServiceDialog::SetAttachment(const QByteArray& data, const QImage& preview) {
    // The data alone decides which buttons show: change and trash with a picture, attach without
    // one. Empty arguments thus clear the attachment.
    const bool isAttached = !data.isEmpty();
    m_AttachData = data;
    m_Image->SetSprite(preview);
    m_Image->SetActive(isAttached);
    m_Attach->View()->SetActive(!isAttached);
    m_Change->View()->SetActive(isAttached);
    m_Trash->View()->SetActive(isAttached);
}
