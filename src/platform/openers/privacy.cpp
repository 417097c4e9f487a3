#include "platform/openers/privacy.h"

#include "panels/documents/doc_dialog.h"
#include "platform/popups.h"
#include "platform/settings.h"

namespace {

Task<bool> CheckDocument(Node* parent, bool bPrivacyAgree) {
    if (UMO::GetBool(UMO::AcceptanceKey(bPrivacyAgree))) co_return true;
    co_await UMO::ShowPrivacyAgree(parent, bPrivacyAgree);
    co_return false;
}

}  // namespace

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
