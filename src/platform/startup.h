#pragma once

namespace Global {

inline bool g_isInited = false;

/// Sets up the ciphers, the signing key and the language. False when the configuration is unusable, in which case
/// no setting has been touched.
[[nodiscard]] bool Init();
void InitScreenInfo();
/// Records the operating system, and the device id unless there is one already.
void InitProperties();

}  // namespace Global

/// The game's start-up calls these three in this order.
namespace UMO {

inline bool g_isInited = false;

[[nodiscard]] bool Init();
void InitAssets();
void InitProperties();

}  // namespace UMO
