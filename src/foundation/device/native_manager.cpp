/*
 * Passes questions about the device to a single AndroidCall and holds the one callback that waits
 * for the app set ID.
 */
#include "foundation/device/native_manager.h"

#include <utility>

#include "foundation/device/android_call.h"

namespace {

const AndroidCall s_AndroidCall;
const INativeCall& s_NativeCall = s_AndroidCall;
std::function<void(int, const QString&)> s_OnAppSetID;

}  // namespace

QString NativeManager::GetDeviceID() { return s_NativeCall.GetDeviceID(); }
QString NativeManager::GetOSVersion() { return s_NativeCall.GetOSVersion(); }
QString NativeManager::GetOSName() { return s_NativeCall.GetOSName(); }
Insets NativeManager::GetSystemBarsInsets() { return s_NativeCall.GetSystemBarsInsets(); }
Insets NativeManager::GetDisplayCutoutInsets() { return s_NativeCall.GetDisplayCutoutInsets(); }

void NativeManager::GetAppSetID(std::function<void(int, const QString&)> onDone) {
    // Stored before the request goes out, since an answer given on the main thread can arrive
    // during that very call.
    s_OnAppSetID = std::move(onDone);
    AndroidCall::GetAppSetID();
}

void NativeManager::OnAppSetID(int scope, const QString& id) {
    // The slot is emptied before the callback runs, so an answer is delivered once, and the
    // callback may start a new request without having it wiped afterwards.
    if (const auto onDone = std::exchange(s_OnAppSetID, nullptr)) onDone(scope, id);
}
