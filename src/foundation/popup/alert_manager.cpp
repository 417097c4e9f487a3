/*
 * Keeps one process-wide stack of popups, newest last, and after each change but Clear gives the
 * mask to the last one. Popups enter it on Show and leave through Clean when closed, or through
 * Remove when destroyed.
 */
#include "foundation/popup/alert_manager.h"

#include "foundation/popup/base_alert.h"
#include "foundation/popup/i_back.h"

namespace {

QList<BaseAlert*> s_lstAlert;

void RefreshMasks() {
    for (BaseAlert* alert : std::as_const(s_lstAlert)) alert->SetMaskVisible(alert == s_lstAlert.constLast());
}

}  // namespace

bool AlertManager::isEmpty() { return s_lstAlert.isEmpty(); }

void AlertManager::ShowAlert(BaseAlert* alert) {
    s_lstAlert += alert;
    RefreshMasks();
}

void AlertManager::DismissLast() {
    // Searches from the top past popups that are closing: with A below a closing B, the back key
    // reaches A. If A is not cancelable the key does nothing, and no popup further down is tried.
    const auto top = std::find_if_not(s_lstAlert.crbegin(), s_lstAlert.crend(), std::mem_fn(&BaseAlert::IsDead));
    if (top == s_lstAlert.crend() || !(*top)->IsCancelable()) return;
    if (auto* back = dynamic_cast<IBack*>(*top)) {
        back->GoBack();
    } else {
        (*top)->Dismiss();
    }
}

void AlertManager::Clean() {
    s_lstAlert.removeIf(std::mem_fn(&BaseAlert::IsDead));
    RefreshMasks();
}

void AlertManager::Remove(const BaseAlert* alert) {
    if (s_lstAlert.removeAll(alert) > 0) RefreshMasks();
}

void AlertManager::Clear() { s_lstAlert.clear(); }
