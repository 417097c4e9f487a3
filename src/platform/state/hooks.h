#pragma once

#include <functional>

#include "foundation/config/json.h"

/// What the game adds to the platform. It sets these before the first scene loads; either may stay unset.
namespace UMO {

/// Gets each login reply after the platform has taken its own values.
inline std::function<void(const Json& reply)> s_FetchLoginDataDelegate;
/// Turns a ranking's value into the text that is shown.
inline std::function<QString(int type, const QString& value)> s_ParseRecordFormatDelegate;

}  // namespace UMO
