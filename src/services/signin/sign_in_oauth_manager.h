#pragma once

#include "services/signin/sign_in_manager.h"

/// Sign-in on a page of the platform in the browser. The page is opened with a session id, and comes back by a link
/// `scheme://...?ANSWER`, where ANSWER is escaped Base64 of {"session", "result", "data1", "data2", "data3"}.
namespace SignInOAuthManager {

/// Reads "url" and "scheme". One sign-in runs at a time, which the SignInManager sees to.
void SignIn(SignInParams mapParams);
/// The first link ends the sign-in: with an error, unless it can be read and carries the current session id.
void OnDeepLinkActivated(const QString& url);
void OnSignInOAuthResult(SignInManager::Result result, const QString& data1 = "", const QString& data2 = "",
                         const QString& data3 = "");

}  // namespace SignInOAuthManager
