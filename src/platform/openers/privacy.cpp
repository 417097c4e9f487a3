/*
 * Keeps track of the acceptance of two documents and shows the ones still open. The flag
 * bPrivacyAgree runs through all of it: it picks the setting, the slot in s_AcceptedUnkept and the
 * text of the dialog.
 */
#include "platform/openers/privacy.h"

#include "panels/documents/doc_dialog.h"
#include "platform/popups.h"
#include "platform/settings.h"

namespace {

/// Accepted in this run, though the store did not keep it: the policy (1) and the terms (0).
bool s_AcceptedUnkept[2] = {};

Task<bool> CheckDocument(Node* parent, bool bPrivacyAgree) {
    if (UMO::IsAccepted(bPrivacyAgree)) co_return true;
    co_await UMO::ShowPrivacyAgree(parent, bPrivacyAgree);
    // False even if the player has just accepted in the dialog, so a caller has to check again to
    // go on.
    co_return false;
}

}  // namespace

bool UMO::IsAccepted(bool bPrivacyAgree) {
    return s_AcceptedUnkept[bPrivacyAgree] || GetBool(AcceptanceKey(bPrivacyAgree));
}

void UMO::Accept(bool bPrivacyAgree) {
    SetBool(AcceptanceKey(bPrivacyAgree), true);
    // Reads the setting back to learn whether the store took it; the slot is set when it did not.
    s_AcceptedUnkept[bPrivacyAgree] = !GetBool(AcceptanceKey(bPrivacyAgree));
}

Task<bool> UMO::CheckPrivacy(Node* parent) {
    const bool hadPolicy = co_await CheckDocument(parent, true);
    const bool hadTerms = co_await CheckAgreement(parent);
    co_return (hadPolicy && hadTerms);
}

Task<bool> UMO::CheckAgreement(Node* parent) { return CheckDocument(parent, false); }

Task<> UMO::ShowPrivacyAgree(Node* parent, bool bPrivacyAgree) {
    const auto init = [&](DocDialog& dialog) { dialog.InitDoc(bPrivacyAgree); };
    return Popups::Closed(Popups::Open<DocDialog>("DocDialog", parent, init));
}
