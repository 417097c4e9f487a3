#include "scenes/flows/accept_reply.h"

#include "platform/messages.h"
#include "platform/scene_switch.h"

Task<bool> AcceptReply(HttpResult reply, OnNegativeCode onNegative) {
    if (!reply.IsSuccess) {
        // A copy without a service would never get through, so telling its player to check the network would mislead.
        const char* key = reply.IsUnconfigured ? "ErrorNoService" : "ErrorNetwork";
        co_await Global::ShowMessage(nullptr, Global::MakeLangKey("UMOCommon", key));
        co_return false;
    }
    if (reply.Code == HttpResult::kSuccess) co_return true;

    co_await Global::ShowMessage(nullptr, reply.Message());
    if (reply.Code < 0 && onNegative == OnNegativeCode::BackToWelcome) UMO::ReplaceSceneWelcome(false);
    co_return false;
}
