#pragma once

#include "engine/tween/tween.h"

class Label;

/// Counting animations that write a changing number into a text. No text gives no tween.
namespace TextTween {

/// Writes plain decimals.
Tween DOTextInt(Label* text, int initialValue, int endValue, double duration);
Tween DOTextInt(Label* text, int initialValue, int endValue, double duration, std::function<QString(int)> convertor);
Tween DOTextFloat(Label* text, double initialValue, double endValue, double duration,
                  std::function<QString(double)> convertor);

}  // namespace TextTween
