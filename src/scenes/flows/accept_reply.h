#pragma once

#include "engine/core/task.h"
#include "foundation/net/http_result.h"

/// What a reply's negative code leads to, once its message is closed.
enum class OnNegativeCode { BackToWelcome, Stay };

/// True, without a wait, for a reply that reports success. Any other is told to the player, as a copy without a web
/// service, a network failure or with the server's own message, and gives false when that message is closed.
///
///     if (!co_await AcceptReply(reply)) co_return;
Task<bool> AcceptReply(HttpResult reply, OnNegativeCode onNegative = OnNegativeCode::BackToWelcome);
