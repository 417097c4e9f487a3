#pragma once

#include "engine/view/component.h"
#include "engine/view/label.h"

/// Shows the frame rate, averaged over each update interval.
class FPS : public Component {
    Q_OBJECT

private:
    void Awake() override;
    void Start() override { m_fTimeleft = m_UpdateInterval; }
    void Update() override;

    VIEW_FIELD(Label*, m_Text);
    OPTIONAL_FIELD(double, m_UpdateInterval, 0.5);
    double m_fAccumulate = 0;
    int m_iFrames = 0;
    double m_fTimeleft = 0;
};
