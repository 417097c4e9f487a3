/*
 * Animates the length of the bar, and swaps its sprite when the fill completes; Reset does both at
 * once.
 */
#include "game/widgets/life.h"

#include "engine/assets/qml_types.h"
#include "engine/tween/tweens.h"

REGISTER_QML_TYPE(Life);

void Life::SetLife(int percentage, bool dying, double duration) {
    m_isDying = dying;
    // Otherwise two tweens would drive the same fill.
    m_Fill.Kill();
    m_Fill = Tweens::Fill(m_Life, percentage / 100.0, duration).OnComplete([this] { ShowCondition(); });
}

void Life::Reset() {
    m_isDying = false;
    m_Fill.Kill();
    m_Life->SetFillAmount(1);
    ShowCondition();
}
