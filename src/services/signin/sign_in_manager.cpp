/*
 * Keeps one provider for Google and one for Facebook, and one pending callback for each operation.
 * A call stores its callback and starts the provider, which later answers through the matching
 * On... function; that empties the slot and runs the callback. Browser sign-in has no provider
 * here and goes straight to the SignInOAuthManager.
 */
#include "services/signin/sign_in_manager.h"

#include <QScopeGuard>

#include "services/kit/pending_answer.h"
#include "services/signin/sign_in_facebook.h"
#include "services/signin/sign_in_google.h"
#include "services/signin/sign_in_oauth_manager.h"

namespace SignInManager {

namespace {

// Null until the first init call, and null again after a failed one. The calls below take null to
// mean uninitialised.
std::unique_ptr<ISignIn> s_SignInGoogle;
std::unique_ptr<ISignInBusiness> s_SignInFacebook;

// Separate slots let different operations wait side by side without replacing each other's
// callbacks.
PendingAnswer<SignInCallback> s_OnSignInGoogleResult;
PendingAnswer<SignOutCallback> s_OnSignOutGoogleResult;
PendingAnswer<SignInCallback> s_OnSignInFacebookResult;
PendingAnswer<TokenCallback> s_OnFacebookBusinessTokenResult;
PendingAnswer<SignOutCallback> s_OnSignOutFacebookResult;
PendingAnswer<SignInCallback> s_OnSignInOAuthResult;

/// Empties `slot` unless its provider initialises, also when the caller stops waiting for the answer.
template <class Provider>
Task<bool> InitOrRemove(std::unique_ptr<Provider>* slot, SignInParams mapParams) {
    // Destroying a suspended coroutine destroys its locals, so this guard also runs when the
    // caller gives up during the wait.
    auto remove = qScopeGuard([slot] { slot->reset(); });
    if (!co_await (*slot)->Init(mapParams)) co_return false;
    remove.dismiss();
    co_return true;
}

void SignInWith(ISignIn* provider, PendingAnswer<SignInCallback>& pending, const SignInCallback& onResult) {
    if (!provider) return Tell(onResult, Result::ErrorUninitialized, QString(), QString(), QString());
    // Must come before the provider's call, which may answer before it returns. An answer that
    // found the slot empty would be dropped.
    pending.Expect(onResult);
    provider->SignIn({});
}

void SignOutFrom(ISignIn* provider, PendingAnswer<SignOutCallback>& pending, const SignOutCallback& onResult) {
    if (!provider) return Tell(onResult, false);
    // The order matters here in particular: Facebook's SignOut answers within the call.
    pending.Expect(onResult);
    provider->SignOut();
}

}  // namespace

Task<bool> InitSignInGoogle(int legacyOption, QString clientID) {
    if (s_SignInGoogle) co_return true;
    s_SignInGoogle = std::make_unique<SignInGoogleAndroid>();
    // The option has to reach the kit before InitOrRemove starts its Init.
    SignInGoogleAndroid::SetOption(legacyOption);
    co_return co_await InitOrRemove(&s_SignInGoogle, {{"clientID", clientID}});
}

void SignInWithGoogle(const SignInCallback& onResult) {
    SignInWith(s_SignInGoogle.get(), s_OnSignInGoogleResult, onResult);
}

void SignOutFromGoogle(const SignOutCallback& onResult) {
    SignOutFrom(s_SignInGoogle.get(), s_OnSignOutGoogleResult, onResult);
}

Task<bool> InitSignInFacebook() {
    if (s_SignInFacebook) co_return true;
    s_SignInFacebook = std::make_unique<SignInFacebook>();
    co_return co_await InitOrRemove(&s_SignInFacebook, {});
}

void SignInWithFacebook(const SignInCallback& onResult) {
    SignInWith(s_SignInFacebook.get(), s_OnSignInFacebookResult, onResult);
}

void FacebookBusinessToken(const TokenCallback& onResult) {
    // Does the same as SignInWith, for a callback that takes two texts instead of three.
    if (!s_SignInFacebook) return Tell(onResult, Result::ErrorUninitialized, QString(), QString());
    s_OnFacebookBusinessTokenResult.Expect(onResult);
    s_SignInFacebook->BusinessToken();
}

void SignOutFromFacebook(const SignOutCallback& onResult) {
    SignOutFrom(s_SignInFacebook.get(), s_OnSignOutFacebookResult, onResult);
}

void SignInOAuth(const SignInParams& mapParams, const SignInCallback& onResult) {
    // Ignores the second call instead of replacing the callback, because the session id and the
    // link connection behind it serve a single sign-in.
    if (s_OnSignInOAuthResult.IsPending()) return;
    s_OnSignInOAuthResult.Expect(onResult);
    SignInOAuthManager::SignIn(mapParams);
}

void OnSignInGoogleResult(Result result, const QString& id, const QString& email, const QString& name) {
    // The slot is emptied before the callback runs, so a repeated answer finds nothing to call,
    // and the callback may sign in again.
    s_OnSignInGoogleResult.Answer(result, id, email, name);
}

void OnSignOutGoogleResult(bool success) { s_OnSignOutGoogleResult.Answer(success); }

void OnSignInFacebookResult(Result result, const QString& id, const QString& name, const QString& icon) {
    s_OnSignInFacebookResult.Answer(result, id, name, icon);
}

void OnBusinessTokenResult(Result result, const QString& id, const QString& token) {
    s_OnFacebookBusinessTokenResult.Answer(result, id, token);
}

void OnSignOutFacebookResult(bool success) { s_OnSignOutFacebookResult.Answer(success); }

void OnSignInOAuthResult(Result result, const QString& data1, const QString& data2, const QString& data3) {
    s_OnSignInOAuthResult.Answer(result, data1, data2, data3);
}

}  // namespace SignInManager
