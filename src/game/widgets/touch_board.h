#pragma once

#include "engine/view/component.h"

/// Reports where a finger, or the mouse button, goes down on the board.
class TouchBoard : public Component {
    Q_OBJECT

signals:
    /// `point` is in board units.
    void OnCoord(QPointF point);

protected:
    void Awake() override;
};
