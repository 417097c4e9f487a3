#pragma once

#include <QString>

#include "engine/core/task.h"

class Node;

namespace UMO {

/// Shows the page at `url`, or with `isHTML` the HTML text `url`. Completes when the dialog has closed.
Task<> ShowWeb(Node* parent, const QString& url, bool isHTML);

}  // namespace UMO
