#pragma once

#include <QPointer>

class BGManager;
class IconManager;
class SoundManager;

/// The managers that outlive the scenes. Each is none until the start-up has loaded it.
namespace UMO {

inline QPointer<BGManager> g_BG;
inline QPointer<SoundManager> g_Sound;
inline QPointer<IconManager> g_Icon;

}  // namespace UMO
