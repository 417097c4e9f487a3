#pragma once

#include "engine/controls/dropdown.h"
#include "engine/controls/input_field.h"
#include "foundation/config/login_type.h"
#include "foundation/widgets/y_button.h"
#include "scenes/base/busy_hold.h"
#include "services/signin/sign_in_manager.h"

/// The welcome scene's account form. Every route ends in WelcomeManager::HttpLogin, and the welcome view reports back
/// how the login went.
class LoginPanel : public Component {
    Q_OBJECT

public:
    void Init();
    /// Stores what the next login needs to go by itself.
    void OnLoginSuccess(LoginType loginType);
    /// Forgets an own account that the service refused.
    void OnLoginFailed(LoginType loginType);

private:
    using Result = SignInManager::Result;

    /// Holds the scene for a login. The hold is empty when the scene is busy or a document had to be shown first.
    static Task<BusyHold> BeginAttempt();
    Task<> LoginBtnAction();
    Task<> RegisterBtnAction();
    Task<> HttpRegister(BusyHold busy);
    void ForgotBtnAction();
    void OnPWChanged(const QString& text);
    void SensitiveBtnAction(bool isOn);

    // login_panel_history.cpp
    void HistoryBtnAction();
    void OnAccHistory(int value);
    void SetAccLog(int index);
    void LogAccPW(bool isUpdateUI, const QString& acc, const QString& pw);

    // login_panel_providers.cpp
    Task<> GoogleBtnAction();
    Task<> FacebookBtnAction();
    Task<> AppleBtnAction();
    Task<> SignInGoogleResult(Result result, QString id, QString email);
    Task<> SignInFacebookResult(Result result, QString id);
    Task<> BusinessTokenResult(Result result, QString id, QString token);
    Task<> SignInAppleResult(Result result, QString id);

    VIEW_FIELD(InputField*, m_Account);
    VIEW_FIELD(InputField*, m_Password);
    VIEW_FIELD(YButton*, m_History);
    VIEW_FIELD(Dropdown*, m_AccountHistory);
    /// Shows the password.
    VIEW_FIELD(YButton*, m_Sensitive);
    VIEW_FIELD(YButton*, m_Register);
    VIEW_FIELD(YButton*, m_Forgot);
    VIEW_FIELD(YButton*, m_Login);
    VIEW_FIELD(YButton*, m_Google);
    VIEW_FIELD(YButton*, m_Facebook);
    VIEW_FIELD(YButton*, m_Apple);

    /// The remembered accounts, with their passwords at the same indexes.
    QStringList m_lstAcc;
    QStringList m_lstPW;
    /// The outside account of the current attempt.
    QString m_strLoginAcc;
    /// The latest Facebook business token.
    QString m_strLoginData;
};
