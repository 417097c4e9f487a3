#pragma once

#include <QString>

#include <optional>

/// Why no window could be opened, in one line, or nothing when there is a display to open it on. Qt's answer to a
/// missing display is an abort with advice to reinstall, so this is asked before the application object is made.
std::optional<QString> WhyNoDisplay();
