/*
 * Looks screen objects up by path on each call and holds no pointer, so a change of scene leaves
 * nothing stale here.
 */
#include "platform/state/screen_roots.h"

#include "engine/scene/navigator.h"

Node* Global::FindBottomRoot() { return Navigator::Instance().Find("MainCamera/Canvas/ResolutionMask"); }

Node* Global::FindTopRoot() { return Navigator::Instance().Find("TopCamera/Canvas/ResolutionMask"); }

Node* UMO::GetContentRT(const QString& scene) {
    const Node* root = Global::FindBottomRoot();
    return root ? root->Find("App" + scene + "Content") : nullptr;
}
