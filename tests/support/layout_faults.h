#pragma once

#include <QStringList>

/// What a machine can see to be wrong with the screen as it is now, one line each: a text that does not fit, a text or
/// a tap target that is cut off by the window's edge, a tap target that is too small for a finger.
QStringList LayoutFaults();
