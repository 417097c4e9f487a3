/*
 * Sets up an undimmed overlay with a looping animation.
 */
#include "foundation/popup/progress.h"

#include "foundation/widgets/extensions_skeleton.h"

REGISTER_QML_TYPE(Progress);

void Progress::Init() {
    // The base paints the mask dark; Show repaints it by IsNoMask.
    BaseAlert::Init();
    IsNoMask = true;
    m_isCancelable = false;
    ExtensionsSkeleton::PlayAnimation(m_Animation, "Loading", true);
}
