/*
 * Removes the four stored auto-login settings, including the token that FetchLoginData writes.
 */
#include "platform/player/auto_login.h"

#include "platform/settings.h"

void UMO::ForgetAutoLogin() {
    for (const char* key : {"AutoLoginType", "AutoLoginAcc", "AutoLoginPW", "AutoLoginBZToken"}) RemoveKey(key);
}
