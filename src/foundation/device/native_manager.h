#pragma once

#include <QString>

#include <functional>

#include "foundation/config/insets.h"

/// Facts about the device and the window. AndroidCall (android_call.h) adds the sizes of the views.
namespace NativeManager {

/// The web service knows this client as type 1, whatever it runs on.
constexpr int GetOSType() { return 1; }

QString GetDeviceID();
QString GetOSVersion();
QString GetOSName();
Insets GetSystemBarsInsets();
Insets GetDisplayCutoutInsets();

/// `onDone` runs later, on the main thread, unless another request replaces it first.
void GetAppSetID(std::function<void(int scope, const QString& id)> onDone);
/// Hands an answer to the pending request; drops it when there is none.
void OnAppSetID(int scope, const QString& id);

}  // namespace NativeManager
