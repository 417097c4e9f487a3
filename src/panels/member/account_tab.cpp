#include "panels/member/account_tab.h"

#include "foundation/net/http_task.h"
#include "foundation/store/transaction.h"
#include "foundation/text/extensions_localization.h"
#include "platform/messages.h"
#include "platform/openers/delete_account.h"
#include "platform/player/login_log.h"
#include "platform/player/single_player.h"
#include "platform/scene_switch.h"
#include "platform/settings.h"
#include "platform/state/managers.h"
#include "platform/state/user.h"
#include "platform/web/http_task_umo.h"
#include "scenes/flows/accept_reply.h"
#include "scenes/select/select_manager.h"

REGISTER_QML_TYPE(AccountTab);

namespace {

constexpr qsizetype kShortestName = 4;
constexpr qsizetype kLongestName = 12;
constexpr QStringView kForbiddenSymbols = uR"(%\'")";
constexpr double kToastSeconds = 1.5;
/// The send button gives way to the delete button by this much.
constexpr qreal kSendShift = 200;

SelectManager* Scene() { return SelectManager::Instance; }
QString Text(const QString& key) { return Global::MakeLangKey("UMOCommon", key); }

/// Lets the remembered accounts and the automatic login follow a change. An empty `password` is unchanged.
void UpdateStoredLogin(const QString& oldName, const QString& name, QString password) {
    QStringList accounts;
    QStringList passwords;
    UMO::ReadLoginLog(accounts, passwords);
    const qsizetype index = accounts.indexOf(oldName);

    const SQLTransaction together;
    if (index >= 0) {
        if (password.isEmpty()) password = passwords[index];
        accounts[index] = name;
        passwords[index] = password;
        UMO::WriteLoginLog(accounts, passwords);
    }
    UMO::SetInt("LastAccIndex", static_cast<int>(index));
    UMO::SetString("AutoLoginAcc", name);
    if (!password.isEmpty()) UMO::SetString("AutoLoginPW", password);
}

}  // namespace

bool AccountTab::IsOwnAccount() { return Scene()->IsOnline && UMO::g_LoginType == LoginType::Olbrisk; }

Task<> AccountTab::Init() {
    using ExtensionsLocalization::SetLocalizedString;
    SetLocalizedString(m_AccountLabel, "UMOCommon", IsOwnAccount() ? "MemberAcc" : "MemberAcc2");
    SetLocalizedString(m_NameRule1, "UMOCommon", IsOwnAccount() ? "MemberNameRule1" : "MemberNameRule1_2");
    if (IsOwnAccount()) {
        m_LayerOnlineOlbrisk->SetActive(true);
    } else if (Scene()->IsOnline) {
        m_LayerOnline3rd->View()->SetActive(true);
        co_await m_LayerOnline3rd->HttpCheckLoginCode();
    }

    m_SendBtn->View()->SetAnchoredX(m_SendBtn->View()->AnchoredPosition().x() + kSendShift);
    m_DeleteBtn->View()->SetActive(true);
    connect(m_SendBtn, &YButton::OnClick, this, &AccountTab::SendBtnAction);
    connect(m_DeleteBtn, &YButton::OnClick, this, &AccountTab::DeleteBtnAction);
    connect(m_Account, &InputField::ValueChanged, this, &AccountTab::RejectSymbols);
    connect(m_Account, &InputField::EndEdit, this, &AccountTab::CheckAccountFormat);
}

bool AccountTab::RejectSymbols(const QString& input) {
    if (std::ranges::none_of(input, [](QChar symbol) { return kForbiddenSymbols.contains(symbol); })) return false;
    m_Account->SetText("");
    m_Account->EndEditing();
    Global::ShowMessage(nullptr, Text("MemberErrorNameSymbol"));
    return true;
}

void AccountTab::CheckAccountFormat(const QString& input) {
    if (input.isEmpty() || RejectSymbols(input)) return;
    if (input.size() < kShortestName) Global::ShowMessage(nullptr, Text("MemberErrorNameShort"));
    if (input.size() > kLongestName) Global::ShowMessage(nullptr, Text("MemberErrorNameLong"));
}

Task<> AccountTab::SendBtnAction() {
    UMO::g_Sound->PlayOK();
    const auto busy = Scene()->TryBusy();
    if (!busy) co_return;
    if (m_Password->Text() != m_Password2->Text()) {
        Global::ShowToast(nullptr, Text("MemberPWNotMatch"), kToastSeconds);
        co_return;
    }
    if (m_Account->Text().isEmpty() && m_Password->Text().isEmpty()) co_return;

    if (!Scene()->IsOnline) {
        UMO::g_strAccount = m_Account->Text();
        UMO::SetString("SingleName", UMO::g_strAccount);
        OnAccountChanged();
    } else if (co_await Global::ShowConfirm(nullptr, Text("MemberConfirmUpdate"))) {
        busy.ShowProgress();
        co_await HttpUpdateAccPW();
    }
}

Task<> AccountTab::HttpUpdateAccPW() {
    const QString typedName = m_Account->Text();
    WebForm form;
    if (!typedName.isEmpty()) HttpTask::AddParam(form, "acc", typedName);
    if (!m_Password->Text().isEmpty()) HttpTask::AddParam(form, "pw", m_Password->Text());
    const HttpResult reply = co_await HttpTaskUMO::PostURL("Common/UpdateAccount.php", form);
    if (!co_await AcceptReply(reply)) co_return;

    QString name = Extensions::SafeString(reply.JSON, "account");
    if (name.isEmpty()) name = typedName.isEmpty() ? UMO::g_strAccount : typedName;
    if (IsOwnAccount()) UpdateStoredLogin(UMO::g_strAccount, name, Extensions::SafeString(reply.JSON, "password"));
    UMO::g_strAccount = name;
    OnAccountChanged();
    co_await Global::ShowMessage(nullptr, reply.Message());
}

void AccountTab::OnAccountChanged() {
    for (InputField* input : {m_Account, m_Password, m_Password2}) input->SetText("");
    emit OnRenamed();
    Scene()->UpdateAccount(UMO::g_strAccount);
}

Task<> AccountTab::DeleteBtnAction() {
    UMO::g_Sound->PlayOK();
    const auto busy = Scene()->TryBusy();
    if (!busy || !co_await UMO::ShowDeleteAccount(nullptr)) co_return;
    busy.ShowProgress();
    co_await HttpDeleteAccount();
}

Task<> AccountTab::HttpDeleteAccount() {
    WebForm form;
    HttpTask::AddParam(form, "online", Scene()->IsOnline);
    const HttpResult reply = co_await HttpTaskUMO::PostURL("Common/DeleteAccount.php", form);
    if (!co_await AcceptReply(reply)) co_return;

    if (IsOwnAccount()) UMO::EraseLoginLog(UMO::g_strAccount);
    if (!Scene()->IsOnline) UMO::ClearSingleData();
    co_await Global::ShowMessage(nullptr, reply.Message());
    UMO::ReplaceSceneWelcome(true);
}
