#pragma once

#include "engine/core/task.h"
#include "engine/view/component.h"

/// The banner that says that an interrupted game starts anew.
class Restart : public Component {
    Q_OBJECT
    VIEW_FIELD(Node*, m_ImageRT);

public:
    /// Slides the picture in from the right, rests, and slides it out to the left.
    Task<> Show();
};
