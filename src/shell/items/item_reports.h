#pragma once

#include "engine/core/task.h"
#include "foundation/net/http_result.h"

/// The web service keeps a mirror of the items. Its answers to a report change nothing on the device.
namespace App {

/// Asks for the mirror, and for what the service has granted.
Task<HttpResult> HttpFetchItems();
/// Reports the counts; `isConsume` says that a game has used some.
void HttpUpdateItemRemain(bool isConsume);
/// Reports the counts and the passes, which acknowledges what the service has granted.
Task<> HttpUpdateItemAdmin();

}  // namespace App
