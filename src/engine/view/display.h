#pragma once

#include <QString>

#include <optional>

/// Why no window could be opened, in one line, or nothing when there is a display to open it on. Qt's answer to a
/// missing display is an abort with advice to reinstall, so this is asked before the application object is made.
/// The connection it makes stays open until `EndDisplayCheck`, which comes once the application object stands: an X
/// server with no other client resets itself when the last one leaves, and keeps the next one waiting meanwhile.
std::optional<QString> WhyNoDisplay();
void EndDisplayCheck();
