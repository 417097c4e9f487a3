#pragma once

class BGManager;
class IconManager;
class SoundManager;

/// The managers that outlive the scenes. Each is none until the start-up has loaded it.
namespace UMO {

inline BGManager* g_BG = nullptr;
inline SoundManager* g_Sound = nullptr;
inline IconManager* g_Icon = nullptr;

}  // namespace UMO
