/*
 * Finds the node that a popup goes under and lets callers await its dismissal.
 */
#include "platform/popups.h"

#include "foundation/util/log.h"
#include "platform/state/screen_roots.h"

Node* Popups::ParentOrTopRoot(Node* parent) {
    Node* place = parent ? parent : Global::FindTopRoot();
    if (!place) YUtil::LogError("The scene has no place for a popup");
    return place;
}

Task<> Popups::Closed(const Component* dialog) {
    // Accepts the null that Popups::Open may return, so openers need not check.
    return dialog ? NextSignal(dialog->GetComponent<BaseAlert>(), &BaseAlert::OnDismiss) : Task<>();
}
