#pragma once

#include <QString>

/// The game's one-time start-up on top of the platform's, and the hooks that it gives the platform.
namespace App {

inline bool g_isInited = false;
inline bool g_isAssetsInitialized = false;

/// Installs the hooks. Runs before the first scene is loaded.
void InitializeDelegate();
/// A ranking row's value as it is shown in the list of that rank type.
QString ParseRecordFormat(int type, const QString& value);

/// False when the platform can't start, in which case it may be tried again. After a success it does nothing more.
[[nodiscard]] bool Init();
void InitAssets();
void InitProperties();

/// The version, a letter for the advert network in use and, on a second line, the end of the build's identifier.
QString GetVersion();

}  // namespace App
