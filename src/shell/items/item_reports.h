#pragma once

#include "engine/core/task.h"

/// The web service keeps a mirror of the items. Its answers change nothing on the device.
namespace App {

/// Reports the counts; `isConsume` says that a game has used some.
void HttpUpdateItemRemain(bool isConsume);
/// Reports the counts and the passes, which acknowledges what the service has granted.
Task<> HttpUpdateItemAdmin();

}  // namespace App
