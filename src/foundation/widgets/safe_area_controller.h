#pragma once

#include "engine/view/component.h"

/// Keeps its node inside the screen's safe area on each axis along which the node is stretched.
class SafeAreaController : public Component {
    Q_OBJECT

private:
    void Awake() override { Apply(); }
    void Update() override;
    void Apply();

    QRectF m_LastSafeArea;
};
