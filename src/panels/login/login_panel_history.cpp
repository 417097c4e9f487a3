#include "foundation/text/y_util_localization.h"
#include "panels/login/login_panel.h"
#include "platform/player/login_log.h"
#include "platform/settings.h"
#include "platform/state/managers.h"

void LoginPanel::HistoryBtnAction() {
    UMO::g_Sound->PlayOK();
    if (m_lstAcc.isEmpty()) return;
    const QString prompt = YUtilLocalization::GetLocalizedString("UMOCommon", "PleaseSelectAcc");
    m_AccountHistory->SetOptions(QStringList(prompt) + m_lstAcc);
    m_AccountHistory->Show();
}

void LoginPanel::OnAccHistory(int value) {
    if (value > 0) SetAccLog(value - 1);
}

void LoginPanel::SetAccLog(int index) {
    if (index >= m_lstAcc.size()) return UMO::SetInt("LastAccIndex", -1);
    m_Account->SetText(m_lstAcc.value(index));
    m_Password->SetText(m_lstPW.value(index));
}

void LoginPanel::LogAccPW(bool isUpdateUI, const QString& acc, const QString& pw) {
    if (!m_lstAcc.contains(acc)) {
        m_lstAcc += acc;
        m_lstPW += pw;
    }
    const int index = static_cast<int>(m_lstAcc.indexOf(acc));
    m_lstPW[index] = pw;

    UMO::SetInt("LastAccIndex", index);
    UMO::WriteLoginLog(m_lstAcc, m_lstPW);
    UMO::SetString("AutoLoginAcc", acc);
    UMO::SetString("AutoLoginPW", pw);
    if (isUpdateUI) SetAccLog(index);
}

void LoginPanel::OnLoginFailed(LoginType loginType) {
    if (loginType != LoginType::Olbrisk) return;
    const QString typed = m_Account->Text();
    if (!UMO::EraseLoginLog(typed.isEmpty() ? UMO::GetString("AutoLoginAcc") : typed)) return;

    UMO::ReadLoginLog(m_lstAcc, m_lstPW);
    if (m_lstAcc.isEmpty()) {
        UMO::RemoveKey("LastAccIndex");
        m_AccountHistory->ClearOptions();
        SetAccLog(-1);
    } else {
        UMO::SetInt("LastAccIndex", 0);
        SetAccLog(0);
    }
}
