#pragma once

#include <QString>

/// The user's language as a tag: "zh-Hans", "zh-Hant" (also Chinese without a script), or a bare code such as "ja".
/// The C and POSIX locales count as "en".
QString SystemLanguage();
