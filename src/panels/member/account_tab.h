#pragma once

#include "engine/controls/input_field.h"
#include "foundation/widgets/y_button.h"
#include "panels/member/login_code.h"

/// The member centre's last tab: a new name or password, the login code, and deleting the account.
class AccountTab : public Component {
    Q_OBJECT

public:
    /// The player is on line with one of the platform's own accounts. Only those have a password.
    static bool IsOwnAccount();

    Task<> Init();

signals:
    void OnRenamed();

private:
    /// Empties the name input, and says why, when `input` holds a symbol that no name may have.
    bool RejectSymbols(const QString& input);
    void CheckAccountFormat(const QString& input);

    Task<> SendBtnAction();
    Task<> HttpUpdateAccPW();
    void OnAccountChanged();
    Task<> DeleteBtnAction();
    Task<> HttpDeleteAccount();

    VIEW_FIELD(Label*, m_AccountLabel);
    VIEW_FIELD(Label*, m_NameRule1);
    VIEW_FIELD(InputField*, m_Account);
    VIEW_FIELD(InputField*, m_Password);
    VIEW_FIELD(InputField*, m_Password2);
    VIEW_FIELD(Node*, m_LayerOnlineOlbrisk);
    VIEW_FIELD(LoginCode*, m_LayerOnline3rd);
    VIEW_FIELD(YButton*, m_SendBtn);
    VIEW_FIELD(YButton*, m_DeleteBtn);
};
