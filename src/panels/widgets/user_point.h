#pragma once

#include "engine/tween/tween.h"
#include "engine/view/component.h"
#include "engine/view/label.h"

/// A point counter.
class UserPoint : public Component {
    Q_OBJECT
    VIEW_FIELD(Label*, m_Point);

public:
    /// Counts from the number that is shown over `duration` seconds; 0 shows `point` at once.
    void SetPoint(int point, float duration);

private:
    Tween m_Count;
};
