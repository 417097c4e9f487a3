/*
 * Sets a message's text, moves its view to a fixed height and destroys it on arrival.
 */
#include "foundation/popup/toast.h"

#include "engine/tween/tweens.h"
#include "foundation/text/extensions_localization.h"

REGISTER_QML_TYPE(Toast);

namespace {

constexpr double kFinalY = 30;

}  // namespace

void Toast::Init(const QString& text, const FormatArgs& args, double duration) {
    SetText(text, args);
    m_fDuration = duration;
}

void Toast::SetText(const QString& text, const FormatArgs& args) {
    ExtensionsLocalization::SetTextOrReference(m_Text, text, args);
}

void Toast::Start() {
    // The duration is read once, here, so Init has to come before Start; otherwise the move takes
    // the default second.
    Tweens::MoveY(View(), kFinalY, m_fDuration).OnComplete([this] { Destroy(View()); });
}
