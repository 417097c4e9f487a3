#pragma once

/// The values are stored in the profile and sent to the web service.
enum class LoginType : int {
    None = 0,
    Olbrisk = 1,  ///< The platform's own account.
    Facebook = 2,
    Google = 3,
    Apple = 4,
    Email = 5,
    Code = 6,  ///< A login code.
};
