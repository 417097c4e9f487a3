/*
 * Takes over Qt's message handler, keeps every message it receives and turns those above info
 * level into test failures unless an allowed text occurs in them. One lock guards both lists.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

namespace {

// Qt's network and web threads log too.
std::mutex s_Lock;
QStringList s_Lines;
QStringList s_Allowed{"This plugin does not support"};

void Handle(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    // Held to the end of the function and not recursive, so nothing below may log through Qt.
    const std::scoped_lock lock(s_Lock);
    s_Lines += message;
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    if (std::ranges::any_of(s_Allowed, [&](const QString& part) { return message.contains(part); })) return;
    ADD_FAILURE() << "Warning: " << message.toStdString();
}

}  // namespace

void LogWatch::Install() { qInstallMessageHandler(Handle); }

void LogWatch::Allow(const QString& part) {
    const std::scoped_lock lock(s_Lock);
    s_Allowed += part;
}

QStringList LogWatch::Lines() {
    const std::scoped_lock lock(s_Lock);
    return s_Lines;
}
