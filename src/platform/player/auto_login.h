#pragma once

namespace UMO {

/// Removes the settings with which the next start would log in by itself.
void ForgetAutoLogin();

}  // namespace UMO
