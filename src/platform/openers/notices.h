#pragma once

#include "engine/core/task.h"

class Node;

namespace UMO {

/// Shows the queued notices one after another; does nothing while another pass is at work. The pass ends with the
/// scene that awaits it, and leaves the notices that it has not come to for the next one.
Task<> ProcessNotice(Node* parent);

}  // namespace UMO
