#pragma once

#include "foundation/config/json.h"

namespace UMO {

/// Takes the user's identity, balances, roles and notices from a login reply. What the reply leaves out stays as it
/// was, except that no extra role is owned unless the reply lists it.
void FetchLoginData(const Json& reply);

}  // namespace UMO
