#include "engine/view/display.h"

#include <xcb/xcb.h>

#include <QtGlobal>

std::optional<QString> WhyNoDisplay() {
    // Another platform, chosen by the user, or a Wayland session, is left to Qt to judge.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb")) return std::nullopt;
    if (platform.isEmpty() && qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) return std::nullopt;

    const QByteArray name = qgetenv("DISPLAY");
    if (name.isEmpty()) return "there is no display to open a window on: DISPLAY is not set";
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    const bool isReached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (isReached) return std::nullopt;
    return "there is no display to open a window on: the display " + QString::fromLocal8Bit(name) + " can't be reached";
}
