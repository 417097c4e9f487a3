#pragma once

#include "engine/core/task.h"

/// Completes after `seconds` of game time, in a later frame than this one.
Task<> Delay(double seconds);
/// Like Delay, but runs on while the time scale is 0.
Task<> UnscaledDelay(double seconds);
Task<> NextFrame();
/// Completes after this frame's updates and tweens, or after the next frame's if none is running.
Task<> EndOfFrame();
/// Tests `condition` now and then once a frame.
Task<> WaitUntil(std::function<bool()> condition);
/// Completes when all have. Cancelling it cancels them all.
Task<> WhenAll(std::vector<Task<>> tasks);
