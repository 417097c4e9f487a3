#pragma once

#include "engine/core/task.h"

class Node;

namespace UMO {

/// True when the player has confirmed that the account is to be deleted.
Task<bool> ShowDeleteAccount(Node* parent);

}  // namespace UMO
