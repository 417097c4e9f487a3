/*
 * Selects the skin first, then starts the animation and passes on its track entry.
 */
#include "foundation/widgets/extensions_skeleton.h"

TrackEntry* ExtensionsSkeleton::PlayAnimation(Figure* graphic, const QString& animationName, bool loop) {
    if (!graphic) return nullptr;
    graphic->SetSkin(animationName);
    return graphic->Play(animationName, loop);
}
