#pragma once

#include "engine/tween/tween.h"
#include "game/widgets/piece_color.h"

/// A banner about one side, which a badge in that side's colour names. A fade that is overtaken by the next one is
/// cancelled, and whatever awaits it too.
class ColorBanner : public Component {
    Q_OBJECT
    VIEW_FIELD(PieceColor*, m_Color);

public:
    Task<> Show(int color);
    Task<> Hide();

protected:
    /// It is on screen, and not on its way out.
    bool IsShown() const { return m_isShown; }

private:
    Tween Fade(double from, double to);

    bool m_isShown = false;
    Tween m_Fade;
};
