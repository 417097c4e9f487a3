#pragma once

#include "services/signin/sign_in.h"

/// The provider for Google accounts.
class SignInGoogleAndroid : public ISignIn {
public:
    /// What the option selects is the kit's concern. It is set before Init.
    static void SetOption(int option);

    /// Reads "clientID".
    Task<bool> Init(SignInParams mapParams) override;
    void SignIn(const SignInParams& mapParams) override;
    void SignOut() override;
};
