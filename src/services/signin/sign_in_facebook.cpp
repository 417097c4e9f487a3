/*
 * Signs the player in through the Facebook kit and hands each outcome to the SignInManager. A
 * sign-in is a chain: the login status, then the login screen if no login is stored, then a Graph
 * query whose reply yields the id, name and picture address. The kit's answers come through the
 * provider's inbox, so none arrives once the provider is destroyed.
 */
#include "services/signin/sign_in_facebook.h"

#include "engine/core/completion.h"
#include "foundation/config/json.h"
#include "foundation/util/log.h"
#include "services/signin/sign_in_manager.h"

using Extensions::Member;
using Extensions::StringOrEmpty;
using SignInManager::Result;

namespace {

FacebookKit& Facebook() { return Kit<FacebookKit>(); }

// Goes to the kit without the inbox, since it may be told many times, so it has to post to the
// main thread itself. Game time stands still while the kit's screens cover the game.
void OnHideGame(bool isGameShown) {
    MainThread::Post([isGameShown] { Time::SetScale(isGameShown ? 1 : 0); });
}

/// The reply's object; none after an error, or when it is anything else.
std::optional<Json> ReadReply(const FacebookKit::GraphReply& reply) {
    if (!reply.error.isEmpty()) return std::nullopt;
    const std::optional<Json> json = ParseJson(reply.json);
    // Valid JSON such as `[1]` parses but is no object, so it counts as no reply.
    return json && json->is_object() ? json : std::nullopt;
}

// A failed profile query need not fail the sign-in. While the kit holds an access token, its user
// id is enough for Success, with an empty name and picture.
void OnProfile(const FacebookKit::GraphReply& reply) {
    const std::optional<Json> read = ReadReply(reply);
    if (!reply.error.isEmpty()) YUtil::LogError("Failed to get FB profile: " + reply.error);
    const Json profile = read.value_or(Json::object());

    QString id = StringOrEmpty(profile, "id");
    if (const auto token = Facebook().CurrentAccessToken(); token && id.isEmpty()) id = token->userID;
    if (id.isEmpty()) return SignInManager::OnSignInFacebookResult(Result::Error, "", "", "");
    SignInManager::OnSignInFacebookResult(Result::Success, id, StringOrEmpty(profile, "name"),
                                          StringOrEmpty(Member(Member(profile, "picture"), "data"), "url"));
}

void OnBusinessToken(const FacebookKit::GraphReply& reply) {
    const Json json = ReadReply(reply).value_or(Json::object());
    const QString id = StringOrEmpty(json, "id");
    const QString token = StringOrEmpty(json, "token_for_business");
    if (id.isEmpty() || token.isEmpty()) return SignInManager::OnBusinessTokenResult(Result::Error, "", "");
    SignInManager::OnBusinessTokenResult(Result::Success, id, token);
}

}  // namespace

Task<bool> SignInFacebook::Init(SignInParams /*mapParams*/) {
    if (!Facebook().IsInitialized()) {
        const Completion<> complete;
        Facebook().Init(m_Inbox.Once([complete] { complete.Set(); }), OnHideGame);
        co_await complete;
    }
    // The completion carries no outcome, so the kit is asked again. The desktop's kit completes at
    // once and still says no here.
    if (!Facebook().IsInitialized()) {
        YUtil::LogError("Failed to Initialize the FB SDK");
        co_return false;
    }
    Facebook().ActivateApp();
    co_return true;
}

void SignInFacebook::SignIn(const SignInParams& /*mapParams*/) {
    Facebook().RetrieveLoginStatus(
        m_Inbox.Once([this](const FacebookKit::LoginStatus& status) { OnLoginStatus(status); }));
}

void SignInFacebook::OnLoginStatus(const FacebookKit::LoginStatus& status) {
    if (!status.error.isEmpty()) return SignInManager::OnSignInFacebookResult(Result::Error, status.error, "", "");
    if (status.hasStoredLogin) return ReadProfile();
    Facebook().LogInWithReadPermissions({"public_profile", "email"}, m_Inbox.Once([this] { OnLoginScreenClosed(); }));
}

// The kit reports only that the screen closed. Not being logged in by then counts as Canceled,
// whatever the reason.
void SignInFacebook::OnLoginScreenClosed() {
    if (Facebook().IsLoggedIn()) return ReadProfile();
    SignInManager::OnSignInFacebookResult(Result::Canceled, "", "", "");
}

void SignInFacebook::ReadProfile() {
    Facebook().GraphGet("/me?fields=id,name,email,picture.type(large)", m_Inbox.Once(OnProfile));
}

void SignInFacebook::BusinessToken() {
    // Answers within the call, with the reason in the id's place.
    if (!Facebook().CurrentAccessToken()) {
        return SignInManager::OnBusinessTokenResult(Result::Error, "null access token", "");
    }
    Facebook().GraphGet("/me?fields=token_for_business", m_Inbox.Once(OnBusinessToken));
}

void SignInFacebook::SignOut() {
    // LogOut has no callback, so success is reported at once, while the manager's call is still
    // running.
    Facebook().LogOut();
    SignInManager::OnSignOutFacebookResult(true);
}
