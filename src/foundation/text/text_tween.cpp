/*
 * Writes a changing number into a label through a chain of three overloads. The plain int form
 * supplies a decimal convertor, the other int form wraps its convertor in rounding, and the double
 * form starts the tween.
 */
#include "foundation/text/text_tween.h"

#include "engine/tween/tweens.h"
#include "engine/view/label.h"

Tween TextTween::DOTextInt(Label* text, int initialValue, int endValue, double duration) {
    return DOTextInt(text, initialValue, endValue, duration, [](int value) { return QString::number(value); });
}

Tween TextTween::DOTextInt(Label* text, int initialValue, int endValue, double duration,
                           std::function<QString(int)> convertor) {
    // The tween runs in doubles, so 2.5 has to become 3 before an int convertor can take it.
    return DOTextFloat(text, initialValue, endValue, duration, [convertor = std::move(convertor)](double value) {
        return convertor(static_cast<int>(std::lround(value)));
    });
}

Tween TextTween::DOTextFloat(Label* text, double initialValue, double endValue, double duration,
                             std::function<QString(double)> convertor) {
    if (!text) return {};
    // The convertor's text is the program's own, so it may hold sprite digits.
    return Tweens::Value(
        text, initialValue, endValue, duration,
        [text, convertor = std::move(convertor)](double value) { text->SetRichText(convertor(value)); });
}
