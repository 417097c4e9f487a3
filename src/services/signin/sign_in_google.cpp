/*
 * Passes Google sign-in calls to the kit and brings its answers back to the SignInManager through
 * one proxy, which posts them to the main thread.
 */
#include "services/signin/sign_in_google.h"

#include "engine/core/frame_loop.h"
#include "services/signin/sign_in_kits.h"
#include "services/signin/sign_in_manager.h"

namespace {

/// Brings the kit's answers to the main thread.
class SignInGoogleProxy : public GoogleKit::Callback {
public:
    // A static object, because the kit answers through this reference even after a provider has
    // been removed.
    static SignInGoogleProxy& Instance() {
        static SignInGoogleProxy instance;
        return instance;
    }

    void signInResult(int result, const QString& id, const QString& email, const QString& displayName) override {
        // Captures copies, as the referenced strings may be gone when the posted call runs.
        MainThread::Post(
            [=] { SignInManager::OnSignInGoogleResult(SignInManager::ToResult(result), id, email, displayName); });
    }

    void signOutResult(bool success) override {
        MainThread::Post([success] { SignInManager::OnSignOutGoogleResult(success); });
    }
};

}  // namespace

void SignInGoogleAndroid::SetOption(int option) { Kit<GoogleKit>().SetOption(option); }

Task<bool> SignInGoogleAndroid::Init(SignInParams mapParams) {
    // A missing "clientID" reaches the kit as an empty string.
    co_return Kit<GoogleKit>().Init(mapParams.value("clientID"), SignInGoogleProxy::Instance());
}

void SignInGoogleAndroid::SignIn(const SignInParams& /*mapParams*/) { Kit<GoogleKit>().SignIn(); }

void SignInGoogleAndroid::SignOut() { Kit<GoogleKit>().SignOut(); }
