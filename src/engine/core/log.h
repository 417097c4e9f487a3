#pragma once

#include <exception>
#include <functional>

/// Logs an error that ended a flow and that nobody was there to handle.
void LogUnhandled(const std::exception_ptr& error);

/// Runs `step`. An exception ends the step, is logged, and ends nothing else.
void Guarded(const std::function<void()>& step);
