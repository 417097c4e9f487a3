/*
 * Fades the bubble in, holds it, fades it out and then deactivates it.
 */
#include "game/widgets/chat_message.h"

#include "engine/assets/qml_types.h"
#include "engine/tween/tweens.h"

REGISTER_QML_TYPE(ChatMessage);

namespace {
constexpr double kFadeTime = 0.2;
constexpr double kHoldTime = 3;
}  // namespace

void ChatMessage::Show(const QString& text) {
    View()->SetActive(true);
    m_Text->SetText(text);
    // An earlier sequence has to stop here, or its last steps would fade and hide the new text too
    // soon.
    m_Sequence.Kill();
    m_Sequence = Tween::Sequence(this)
                     .Append(Tweens::Fade(View(), 1, kFadeTime).From(0))
                     .AppendInterval(kHoldTime)
                     .Append(Tweens::Fade(View(), 0, kFadeTime))
                     .AppendCallback([this] { View()->SetActive(false); });
}
