/*
 * Turns exceptions into warnings: Guarded catches what a step throws and hands it to LogUnhandled,
 * which rethrows it to read its message.
 */
#include "engine/core/log.h"

#include <QtGlobal>

void LogUnhandled(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        qWarning("Unhandled error: %s", e.what());
    } catch (...) {
        qWarning("Unhandled error of an unknown type");
    }
}

void Guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        LogUnhandled(std::current_exception());
    }
}
