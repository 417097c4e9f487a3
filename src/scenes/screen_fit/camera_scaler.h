#pragma once

#include "engine/view/component.h"

class Camera;

/// Sizes its camera so that a reference area always fits the screen.
class CameraScaler : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(double, m_ReferenceWidth, 1080);
    OPTIONAL_FIELD(double, m_ReferenceHeight, 1920);
    OPTIONAL_FIELD(double, m_PixelsPerUnit, 100);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Camera* m_Camera = nullptr;
};
