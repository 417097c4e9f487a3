/*
 * Hands out tasks from the frame loop's lists of waits, and builds conditions and groups as
 * coroutines on such tasks.
 */
#include "engine/core/wait.h"

#include "engine/core/frame_loop.h"

Task<> Delay(double seconds) { return FrameLoop::Instance().m_ScaledWaits.Add(Time::Now() + seconds); }

Task<> UnscaledDelay(double seconds) { return FrameLoop::Instance().m_UnscaledWaits.Add(Time::Unscaled() + seconds); }

Task<> NextFrame() { return UnscaledDelay(0); }

Task<> EndOfFrame() { return FrameLoop::Instance().m_EndOfFrameWaits.Add(0); }

Task<> WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // Its destructor cancels the tasks still pending when a co_await below unwinds or throws.
    CancelSource unfinished;
    for (const Task<>& task : tasks) unfinished.Add(task);
    for (const Task<>& task : tasks) co_await task;
}
