#include "panels/login/login_panel.h"

#include "platform/messages.h"
#include "platform/openers/privacy.h"
#include "platform/openers/service.h"
#include "platform/player/login_log.h"
#include "platform/settings.h"
#include "platform/state/managers.h"
#include "platform/web/http_task_umo.h"
#include "scenes/flows/accept_reply.h"
#include "scenes/welcome/welcome_manager.h"

REGISTER_QML_TYPE(LoginPanel);

namespace {

constexpr int kForgottenPasswordEnquiry = 3;

Node* Top() { return WelcomeManager::Instance->TopTransform(); }

void StoreIfKnown(const QString& key, const QString& value) {
    if (!value.isEmpty()) UMO::SetString(key, value);
}

}  // namespace

void LoginPanel::Init() {
    connect(m_Google, &YButton::OnClick, this, &LoginPanel::GoogleBtnAction);
    connect(m_Facebook, &YButton::OnClick, this, &LoginPanel::FacebookBtnAction);
    connect(m_Apple, &YButton::OnClick, this, &LoginPanel::AppleBtnAction);
    connect(m_History, &YButton::OnClick, this, &LoginPanel::HistoryBtnAction);
    connect(m_Register, &YButton::OnClick, this, &LoginPanel::RegisterBtnAction);
    connect(m_Forgot, &YButton::OnClick, this, &LoginPanel::ForgotBtnAction);
    connect(m_Login, &YButton::OnClick, this, &LoginPanel::LoginBtnAction);
    connect(m_Sensitive, &YButton::OnSwitch, this, &LoginPanel::SensitiveBtnAction);
    connect(m_AccountHistory, &Dropdown::Picked, this, &LoginPanel::OnAccHistory);
    connect(m_Account, &InputField::Selected, m_AccountHistory, &Dropdown::Hide);
    connect(m_Account, &InputField::Submitted, m_Password, &InputField::BeginEditing);
    connect(m_Password, &InputField::Selected, m_AccountHistory, &Dropdown::Hide);
    connect(m_Password, &InputField::ValueChanged, this, &LoginPanel::OnPWChanged);
    connect(m_Password, &InputField::Submitted, this, &LoginPanel::LoginBtnAction);

    m_Sensitive->SetChecked(false);
    m_Sensitive->DisablePressedEffect();
    UMO::ReadLoginLog(m_lstAcc, m_lstPW);
    SetAccLog(UMO::GetInt("LastAccIndex", -1));
}

void LoginPanel::OnPWChanged(const QString& text) { m_Sensitive->View()->SetActive(!text.isEmpty()); }

void LoginPanel::SensitiveBtnAction(bool isOn) {
    UMO::g_Sound->PlayOK();
    m_Password->SetContentType(isOn ? InputField::Standard : InputField::Password);
}

Task<BusyHold> LoginPanel::BeginAttempt() {
    BusyHold busy = WelcomeManager::Instance->TryBusy();
    if (busy && !co_await UMO::CheckPrivacy(Top())) busy.Release();
    co_return busy;
}

Task<> LoginPanel::LoginBtnAction() {
    UMO::g_Sound->PlayOK();
    if (m_Account->Text().isEmpty() || m_Password->Text().isEmpty()) co_return;
    const BusyHold busy = co_await BeginAttempt();
    if (!busy) co_return;

    WebForm form;
    HttpTask::AddParam(form, "acc", m_Account->Text());
    HttpTask::AddParam(form, "pw", m_Password->Text());
    WelcomeManager::HttpLogin(LoginType::Olbrisk, std::move(form));
}

Task<> LoginPanel::RegisterBtnAction() {
    UMO::g_Sound->PlayOK();
    BusyHold busy = WelcomeManager::Instance->TryBusy();
    if (!busy || !co_await Global::ShowConfirm(Top(), Global::MakeLangKey("UMOCommon", "RegisterConfirm"))) co_return;
    HttpRegister(std::move(busy));
}

Task<> LoginPanel::HttpRegister(BusyHold busy) {
    busy.ShowProgress();
    const HttpResult reply = co_await HttpTaskUMO::PostURL("Common/Register.php");
    if (!co_await AcceptReply(reply, OnNegativeCode::Stay)) co_return;

    const QString account = Extensions::SafeString(reply.JSON, "account");
    if (!account.isEmpty()) LogAccPW(true, account, Extensions::SafeString(reply.JSON, "password"));
    co_await Global::ShowMessage(Top(), reply.Message());
}

void LoginPanel::ForgotBtnAction() {
    UMO::g_Sound->PlayOK();
    UMO::ShowService(Top(), kForgottenPasswordEnquiry);
}

void LoginPanel::OnLoginSuccess(LoginType loginType) {
    UMO::SetInt("AutoLoginType", static_cast<int>(loginType));
    switch (loginType) {
        case LoginType::Olbrisk: LogAccPW(false, m_Account->Text(), m_Password->Text()); break;
        case LoginType::Facebook: StoreIfKnown("AutoLoginBZToken", m_strLoginData); [[fallthrough]];
        case LoginType::Google:
        case LoginType::Apple:
        case LoginType::Code: StoreIfKnown("AutoLoginAcc", m_strLoginAcc); break;
        default: break;
    }
}
