#pragma once

#include <QSize>

/// What every scene asks of the screen.
namespace ScreenPolicy {

/// The display's own rate, and at least 60.
int FrameRateFor(double refreshRate);

/// Only a screen that is close to square may turn upright; an upright phone is turned on its side.
void ChooseOrientation(QSize screen);
void ApplyOrientation(bool allowPortrait);
void ForceToLandscape();

/// Reads the window's geometry into the library's settings.
void UpdateWindowInsets();

}  // namespace ScreenPolicy
