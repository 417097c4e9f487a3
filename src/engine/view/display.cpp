#include "engine/view/display.h"

#include <xcb/xcb.h>

#include <QtGlobal>

#include <utility>

namespace {

xcb_connection_t* s_Check = nullptr;

}  // namespace

std::optional<QString> WhyNoDisplay() {
    // Another platform, chosen by the user, or a Wayland session, is left to Qt to judge.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb")) return std::nullopt;
    if (platform.isEmpty() && qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) return std::nullopt;

    const QByteArray name = qgetenv("DISPLAY");
    if (name.isEmpty()) return "there is no display to open a window on: DISPLAY is not set";
    EndDisplayCheck();
    s_Check = xcb_connect(name.constData(), nullptr);
    if (xcb_connection_has_error(s_Check) == 0) return std::nullopt;
    EndDisplayCheck();
    return "there is no display to open a window on: the display " + QString::fromLocal8Bit(name) + " can't be reached";
}

void EndDisplayCheck() {
    if (s_Check) xcb_disconnect(std::exchange(s_Check, nullptr));
}
