#pragma once

#include <QString>

#include <optional>

/// Where the window would be drawn, found as Qt finds its platform: the first of the names in QT_QPA_PLATFORM
/// (`name[:options][;name...]`) that can be had, or else the desktop's own. Qt's answer to a missing display is an
/// abort with advice to reinstall, so this is asked before the application object is made.
struct DisplayCheck {
    /// Why no window could be opened, in one line, or nothing when there is somewhere to open it.
    std::optional<QString> whyNone;
    /// Whether anyone can see the window: not where the platform draws in memory only (offscreen, minimal), nor
    /// where there is none.
    bool isSeen = false;
};

/// The connection that it makes to an X server stays open until `EndDisplayCheck`, which comes once the application
/// object stands: an X server with no other client resets itself when the last one leaves, and keeps the next one
/// waiting meanwhile.
DisplayCheck CheckDisplay();
void EndDisplayCheck();

class QWindow;

/// From now on, where another X client destroys `window` (as `xdotool windowclose` does), the program ends as if the
/// window had been closed from its title bar, rather than running on with no window for anyone to see.
void EndWithWindow(QWindow& window);
