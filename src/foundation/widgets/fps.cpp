/*
 * Sums up the rate of each frame and shows the mean when the interval runs out.
 */
#include "foundation/widgets/fps.h"

#include "engine/core/frame_loop.h"
#include "engine/view/camera.h"

REGISTER_QML_TYPE(FPS);

void FPS::Awake() {
    m_Text->SetText("");
    if (const Camera* camera = Camera::Main()) View()->setSize(camera->Viewport().size());
}

void FPS::Update() {
    if (Time::Delta() <= 0) return;  // While time stands still there is no rate to tell.
    m_fTimeleft -= Time::Delta();
    // The scale cancels out of the scaled delta: at scale 2, a delta of 0.04 counts as 50.
    m_fAccumulate += Time::Scale() / Time::Delta();
    ++m_iFrames;
    if (m_fTimeleft > 0) return;

    m_Text->SetText(Format(u"FPS: {0:F1}", {m_fAccumulate / m_iFrames}));
    m_fAccumulate = 0;
    m_iFrames = 0;
    m_fTimeleft = m_UpdateInterval;
}
