#pragma once

#include <QString>

#include "engine/core/task.h"

class Node;

struct InputAnswer {
    /// Also when the dialog could not be shown.
    bool isCanceled = true;
    QString text = "";
};

/// Each asks for one line and completes when its dialog has closed. `title` and `memo` are shown as they are, and a
/// `parent` of none means the scene's top root.
namespace UMO {

Task<InputAnswer> ShowInput(Node* parent, const QString& title, const QString& memo);
/// Takes up to 20 digits.
Task<InputAnswer> ShowInputDigits(Node* parent, const QString& title, const QString& memo);

}  // namespace UMO
