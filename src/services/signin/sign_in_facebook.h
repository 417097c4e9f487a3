#pragma once

#include "services/kit/inbox.h"
#include "services/signin/sign_in.h"
#include "services/signin/sign_in_kits.h"

/// The provider for Facebook accounts. It needs no parameters.
class SignInFacebook : public ISignInBusiness {
public:
    Task<bool> Init(SignInParams mapParams) override;
    /// Shows the login screen only when the kit has no stored login.
    void SignIn(const SignInParams& mapParams) override;
    void SignOut() override;
    void BusinessToken() override;

private:
    void OnLoginStatus(const FacebookKit::LoginStatus& status);
    void OnLoginScreenClosed();
    void ReadProfile();

    Inbox m_Inbox;
};
