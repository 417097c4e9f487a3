#pragma once

#include "engine/view/component.h"

/// A plain fade of a group of screen objects.
class FadeTransition : public Component {
    Q_OBJECT
    VIEW_FIELD(Node*, m_CanvasGroup);
    OPTIONAL_FIELD(double, m_TransitionDuration, 0.5);

public:
    Task<> StartTransition();
    Task<> EndTransition();
};
