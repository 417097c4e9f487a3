#pragma once

#include "foundation/config/language.h"

namespace Global {

inline ObLanguage g_Language = ObLanguage::CHT;

/// Starts in the language that the player chose, or else in the system's.
void InitLanguage();
/// Switches every text and remembers the choice.
void ChangeLanguage(ObLanguage language);

}  // namespace Global
