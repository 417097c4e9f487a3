#pragma once

#include "engine/core/task.h"

class Node;

namespace UMO {

/// The setting that says that the privacy policy (true) or the terms of use (false) were accepted on this device.
inline QString AcceptanceKey(bool bPrivacyAgree) { return bPrivacyAgree ? "Privacy" : "Agreement"; }

/// Whether the document was accepted on this device, or in this run where the store could not keep that.
bool IsAccepted(bool bPrivacyAgree);
/// Keeps the acceptance. One that the store refuses holds for the run, or the player would be asked at every step.
void Accept(bool bPrivacyAgree);

/// Shows whichever of the two documents is not accepted yet. True only when both were accepted before the call.
Task<bool> CheckPrivacy(Node* parent);
/// The same for the terms of use alone.
Task<bool> CheckAgreement(Node* parent);

/// Shows the privacy policy (true) or the terms of use (false), and completes when the dialog has closed.
Task<> ShowPrivacyAgree(Node* parent, bool bPrivacyAgree);

}  // namespace UMO
