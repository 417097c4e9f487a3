/*
 * Forwards each question to the device that is current at the time of the call, and turns its
 * margins into the library's own insets. The app set ID takes a longer way: its answer comes
 * through a callback and is brought to the main thread before NativeManager sees it.
 */
#include "foundation/device/android_call.h"

#include <QCoreApplication>
#include <QThread>

#include "engine/core/frame_loop.h"
#include "engine/device/device.h"
#include "foundation/device/native_manager.h"

namespace {

Insets ToInsets(QMargins margins) { return {margins.left(), margins.top(), margins.right(), margins.bottom()}; }

}  // namespace

QString AndroidCall::GetDeviceID() const { return Device::Current().ID(); }
QString AndroidCall::GetOSVersion() const { return Device::Current().OSVersion(); }
QString AndroidCall::GetOSName() const { return Device::Current().OSName(); }
Insets AndroidCall::GetSystemBarsInsets() const { return ToInsets(Device::Current().SystemBarsInsets()); }
Insets AndroidCall::GetDisplayCutoutInsets() const { return ToInsets(Device::Current().DisplayCutoutInsets()); }

void AndroidCall::GetAppSetID() { Device::Current().RequestAppSetID(PlatformFuncProxy::onAppSetID); }
QSize AndroidCall::GetDecorViewSize() { return Device::Current().DecorViewSize(); }
QSize AndroidCall::GetContentViewSize() { return Device::Current().ContentViewSize(); }

void PlatformFuncProxy::onAppSetID(int scope, const QString& id) {
    // On the main thread the answer is delivered within this call; from another thread it is
    // posted, with `id` captured by value because the reference may be gone by the time the lambda
    // runs.
    if (QThread::currentThread() == qApp->thread()) return NativeManager::OnAppSetID(scope, id);
    MainThread::Post([scope, id] { NativeManager::OnAppSetID(scope, id); });
}
