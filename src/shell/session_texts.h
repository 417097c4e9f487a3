#pragma once

#include <QString>

/// A table's options in words, in the selected language.
namespace App {

QString BetText(int bet);
/// `speed` runs from 0 (slow) to 2 (fast).
QString SpeedText(int speed);
QString OnOffText(bool isOn);

}  // namespace App
