/*
 * Recomputes the camera's orthographic size on every frame, so a resized screen needs no signal.
 */
#include "scenes/screen_fit/camera_scaler.h"

#include "engine/view/camera.h"
#include "engine/view/screen.h"

REGISTER_QML_TYPE(CameraScaler);

void CameraScaler::Awake() {
    m_Camera = qobject_cast<Camera*>(View());
    assert(m_Camera);
}

void CameraScaler::LateUpdate() {
    const double aspect = static_cast<double>(Screen::Instance().width()) / Screen::Instance().height();
    // With the default fields, a 1080 by 2400 screen has an aspect of 0.45: the width needs 1080 /
    // 0.45 = 2400, more than 1920, giving a size of 12.
    const double visibleHeight = std::max(m_ReferenceHeight, m_ReferenceWidth / aspect);
    m_Camera->OrthographicSize = visibleHeight / m_PixelsPerUnit / 2;
}
