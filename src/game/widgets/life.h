#pragma once

#include "engine/tween/tween.h"
#include "engine/view/component.h"
#include "engine/view/picture.h"

/// A life bar.
class Life : public Component {
    Q_OBJECT
    VIEW_FIELD(Picture*, m_Life);
    /// Normal, dying.
    VIEW_FIELD(QStringList, m_LifeSprite);

public:
    /// The bar changes its colour once it has reached its new length.
    void SetLife(int percentage, bool dying, double duration);
    void Reset();

protected:
    void Awake() override { Reset(); }

private:
    void ShowCondition() { m_Life->SetSprite(m_LifeSprite.at(m_isDying)); }

    bool m_isDying = false;
    Tween m_Fill;
};
