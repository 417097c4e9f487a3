#include "engine/view/display.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QStringList>
#include <QWindow>
#include <QtGlobal>

#include <utility>

namespace {

xcb_connection_t* s_Check = nullptr;

/// Why no X server answers on DISPLAY, or nothing; the connection to one that does stays open.
std::optional<QString> WhyNoXServer() {
    const QByteArray name = qgetenv("DISPLAY");
    if (name.isEmpty()) return "there is no display to open a window on: DISPLAY is not set";
    EndDisplayCheck();
    s_Check = xcb_connect(name.constData(), nullptr);
    if (xcb_connection_has_error(s_Check) == 0) return std::nullopt;
    EndDisplayCheck();
    return "there is no display to open a window on: the display " + QString::fromLocal8Bit(name) + " can't be reached";
}

/// Whether a Wayland compositor may be reached, by the names that its client library tries.
bool MayReachWayland() {
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + "/wayland-0");
}

/// The platforms to try, in order, by name alone, as Qt reads them.
QStringList Platforms() {
    QStringList names;
    for (const QString& entry : qEnvironmentVariable("QT_QPA_PLATFORM").split(';', Qt::SkipEmptyParts)) {
        const QString name = entry.split(':', Qt::SkipEmptyParts).value(0).toLower();
        if (!name.isEmpty()) names << name;
    }
    if (!names.isEmpty()) return names;
    // Without a choice of the user's, Wayland where a compositor is named, and X otherwise.
    return {qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? "wayland" : "xcb"};
}

}  // namespace

DisplayCheck CheckDisplay() {
    std::optional<QString> why;
    // Qt goes on to the next name when a platform can't be had.
    for (const QString& name : Platforms()) {
        if (name == "offscreen" || name == "minimal") return {};
        if (name == "xcb") {
            why = WhyNoXServer();
        } else if (name.startsWith("wayland")) {
            why = MayReachWayland() ? std::nullopt
                                    : std::optional<QString>(
                                          "there is no display to open a window on: "
                                          "WAYLAND_DISPLAY is not set");
        } else {
            // Left to Qt to judge: a frame buffer, a screen of its own, a remote viewer.
            why.reset();
        }
        if (!why) return {.isSeen = true};
    }
    return {.whyNone = why};
}

void EndDisplayCheck() {
    if (s_Check) xcb_disconnect(std::exchange(s_Check, nullptr));
}

namespace {

/// Sees every event of the X server before Qt does, and quits when the window is destroyed by someone else. A window
/// that Qt destroys itself has lost its platform window by the time the server's word of it arrives.
class DestroyedWindowWatch : public QAbstractNativeEventFilter {
public:
    explicit DestroyedWindowWatch(QWindow& window) : m_Window(&window) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !m_Window || !m_Window->handle()) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
        const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
        // With its platform window there, this only reads the window's number.
        if (destroyed->window != m_Window->winId()) return false;
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        return false;
    }

private:
    QPointer<QWindow> m_Window;
};

}  // namespace

void EndWithWindow(QWindow& window) {
    if (QGuiApplication::platformName() != "xcb") return;
    static DestroyedWindowWatch* s_Watch = nullptr;
    if (s_Watch) return;
    s_Watch = new DestroyedWindowWatch(window);
    qApp->installNativeEventFilter(s_Watch);
}
