#pragma once

#include "engine/view/component.h"
#include "engine/view/figure.h"
#include "engine/view/picture.h"

/// A badge in the colour that somebody plays.
class PieceColor : public Component {
    Q_OBJECT
    VIEW_FIELD(Picture*, m_Color);
    VIEW_FIELD(Figure*, m_Particle);
    /// Black, red.
    VIEW_FIELD(QStringList, m_ColorSprite);

public:
    /// An undecided colour changes nothing.
    void SetColor(int color);
    void SetVisible(bool visible) { View()->SetActive(visible); }
    bool IsVisible() const { return View()->IsActive(); }
    void PlayParticle();
};
