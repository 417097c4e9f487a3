#pragma once

#include "engine/view/figure.h"

namespace ExtensionsSkeleton {

/// Plays an animation from its first pose, in the skin of the same name if the figure has one. A figure has a single
/// track, so this replaces whatever plays. None when there is no figure or no such animation.
TrackEntry* PlayAnimation(Figure* graphic, const QString& animationName, bool loop = false);

}  // namespace ExtensionsSkeleton
