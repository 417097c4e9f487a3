#pragma once

#include "engine/view/component.h"
#include "engine/view/label.h"
#include "engine/view/line_renderer.h"

/// The player's point history as a line, scaled between its lowest and its highest value.
class PointChart : public Component {
    Q_OBJECT

public:
    /// The oldest point comes first.
    void InitChart(const QList<int>& points);

private:
    VIEW_FIELD(LineRenderer*, m_Border);
    VIEW_FIELD(LineRenderer*, m_Grid);
    VIEW_FIELD(LineRenderer*, m_Chart);
    VIEW_FIELD(Label*, m_Max);
    VIEW_FIELD(Label*, m_Avg);
    VIEW_FIELD(Label*, m_Min);
};
