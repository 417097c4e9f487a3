#pragma once

#include "engine/core/task.h"
#include "foundation/config/json.h"

/// Replaces all that the operator controls with what the start-up broadcast says. A value of the wrong form is
/// skipped. It waits only for the wallpaper.
Task<> StoreBroadcast(Json broadcast);
