#pragma once

#include <QMap>
#include <QString>

#include "engine/core/task.h"

using SignInParams = QMap<QString, QString>;

/// A provider of outside accounts. It answers through the SignInManager's On... functions.
class ISignIn {
public:
    virtual ~ISignIn() = default;

    virtual Task<bool> Init(SignInParams mapParams) = 0;
    virtual void SignIn(const SignInParams& mapParams) = 0;
    virtual void SignOut() = 0;
};

/// A provider that also knows the user by a token that is the same in all of the operator's apps.
class ISignInBusiness : public ISignIn {
public:
    virtual void BusinessToken() = 0;
};
