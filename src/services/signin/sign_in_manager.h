#pragma once

#include <functional>

#include "services/signin/sign_in.h"

/// The one door to sign-in with outside accounts. Callbacks may be empty, and are called on the main thread, at most
/// once. A Google or Facebook call replaces the pending callback of the same operation, which is then never called.
namespace SignInManager {

enum class Result : qint32 { ErrorUnsupported = -3, ErrorUninitialized = -2, Error = -1, Canceled = 0, Success = 1 };

/// A provider's number as a result: anything but 1 and 0 is an error.
constexpr Result ToResult(int number) {
    return number == 1 ? Result::Success : number == 0 ? Result::Canceled : Result::Error;
}

using SignInCallback = std::function<void(Result, const QString&, const QString&, const QString&)>;
using TokenCallback = std::function<void(Result, const QString& id, const QString& token)>;
using SignOutCallback = std::function<void(bool success)>;

/// After a false answer the next call tries again.
Task<bool> InitSignInGoogle(int legacyOption, QString clientID);
/// The texts are the id, the email address and the display name.
void SignInWithGoogle(const SignInCallback& onResult);
void SignOutFromGoogle(const SignOutCallback& onResult = {});

Task<bool> InitSignInFacebook();
/// The texts are the id, the name and the picture's address.
void SignInWithFacebook(const SignInCallback& onResult);
void FacebookBusinessToken(const TokenCallback& onResult);
void SignOutFromFacebook(const SignOutCallback& onResult = {});

/// Signs in on the page "url" in the browser; the page comes back by a link of the scheme "scheme", and the texts are
/// its three data texts. Ignored, and never answered, while another browser sign-in is pending.
void SignInOAuth(const SignInParams& mapParams, const SignInCallback& onResult);

// The providers' answers. One that nobody waits for is dropped.
void OnSignInGoogleResult(Result result, const QString& id, const QString& email, const QString& name);
void OnSignOutGoogleResult(bool success);
void OnSignInFacebookResult(Result result, const QString& id, const QString& name, const QString& icon);
void OnBusinessTokenResult(Result result, const QString& id, const QString& token);
void OnSignOutFacebookResult(bool success);
void OnSignInOAuthResult(Result result, const QString& data1, const QString& data2, const QString& data3);

}  // namespace SignInManager
