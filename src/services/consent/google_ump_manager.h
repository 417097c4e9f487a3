#pragma once

#include "engine/core/task.h"

/// The privacy consent in front of both advert networks.
namespace GoogleUMPManager {

/// Brings the consent up to date and shows the form if one is required. Errors are logged, and the task always ends:
/// after five seconds of game time without an answer, or else when the user has dealt with the form.
Task<> RequestConsent();
bool CanRequestAds();

bool ShouldShowPrivacyButton();
void ShowPrivacySettings();

/// The user's choice, offered in the United States, not to have personal data sold. It is kept between runs.
bool IsCCPAOptOut();
void SetCCPAOptOut(bool isOptOut);

}  // namespace GoogleUMPManager
