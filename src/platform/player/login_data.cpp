/*
 * Spreads a login reply over the user's globals and the stored settings. Each field is taken when
 * the reply contains it, and the order matters where one field is checked against another.
 */
#include "platform/player/login_data.h"

#include "platform/player/avatars.h"
#include "platform/settings.h"
#include "platform/state/broadcast_data.h"
#include "platform/state/hooks.h"
#include "platform/state/user.h"

void UMO::FetchLoginData(const Json& reply) {
    using namespace Extensions;
    g_lstExtraRole.clear();
    if (reply.contains("loginkey")) g_strLoginKey = SafeString(reply, "loginkey");
    if (reply.contains("account")) g_strAccount = SafeString(reply, "account");
    if (reply.contains("userid")) g_iUserID = SafeInt(reply, "userid");
    if (reply.contains("fbbztok")) SetString("AutoLoginBZToken", SafeString(reply, "fbbztok"));
    if (reply.contains("extrarole")) {
        SetString("ExtraRole", SafeString(reply, "extrarole"));
        // Goes through the setting just written, so the list gets LoadExtraRole's filtering.
        LoadExtraRole();
    }
    // Has to follow the extra roles: role 12 would turn into 1 while g_lstExtraRole is still
    // empty.
    if (reply.contains("role")) g_iRole = EnsureRoleID(SafeInt(reply, "role"));
    if (reply.contains("coin")) SetInt("Coin", SafeInt(reply, "coin"));
    if (reply.contains("point")) g_iPoint = SafeInt(reply, "point");
    if (reply.contains("level")) g_iLevel = SafeInt(reply, "level");
    AppendNotices(Member(reply, "notice"));
    // Runs last, so the delegate finds the user's state already updated.
    if (s_FetchLoginDataDelegate) s_FetchLoginDataDelegate(reply);
}
