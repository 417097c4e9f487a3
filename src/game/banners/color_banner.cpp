/*
 * Fades a coloured banner in and out; hiding one that is not shown ends at once.
 */
#include "game/banners/color_banner.h"

#include "engine/tween/tweens.h"

Task<> ColorBanner::Show(int color) {
    m_isShown = true;
    View()->SetActive(true);
    m_Color->SetColor(color);
    co_await Fade(0, 1);
}

Task<> ColorBanner::Hide() {
    if (!std::exchange(m_isShown, false)) co_return;
    co_await Fade(1, 0);
    View()->SetActive(false);
}

Tween ColorBanner::Fade(double from, double to) {
    constexpr double kSeconds = 0.2;
    // Stops a fade still running, or two would pull at the same opacity.
    m_Fade.Kill();
    m_Fade = Tweens::Fade(View(), to, kSeconds).From(from);
    return m_Fade;
}
