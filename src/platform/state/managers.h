#pragma once

#include <QPointer>

#include "foundation/sound/sound_manager.h"
#include "platform/managers/bg_manager.h"
#include "platform/managers/icon_manager.h"

/// The managers that outlive the scenes. Each is none until the start-up has loaded it.
namespace UMO {

inline QPointer<BGManager> g_BG;
inline QPointer<SoundManager> g_Sound;
inline QPointer<IconManager> g_Icon;

}  // namespace UMO
