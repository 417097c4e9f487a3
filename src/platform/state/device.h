#pragma once

#include <QString>

#include "engine/core/task.h"

namespace Global {

inline int g_iOS = 0;
inline QString g_strOSV = "";
inline QString g_strDeviceID = "";
/// 0 until the device has reported an app-set id.
inline int g_iAppSetScope = 0;
inline QString g_strAppSetID = "";

/// The stored device id, or else one derived from the device's own. These three store it in plain.
QString GetDeviceID();
QString GetLastDevice();
void SetLastDevice(const QString& did);

/// Asks the device for the app-set id and waits for as long as that takes.
Task<> GetAppSet();

}  // namespace Global

namespace UMO {

/// Like their namesakes in Global, but the id is stored enciphered.
QString GetDeviceID();
QString GetLastDevice();
void SetLastDevice(const QString& did);

/// Also marks the edition when the id is not one that the developer's apps share.
Task<> GetAppSet();

}  // namespace UMO
