/*
 * Fits a camera, and the cameras stacked on it, to the screen height left between two paddings.
 * Start measures the reference canvas and adjusts once; after that, Update adjusts again only when
 * the screen size has changed, so whoever changes a padding must call AdjustCameraViewport.
 */
#include "scenes/screen_fit/aspect_ratio_enforcer.h"

#include "engine/view/camera.h"
#include "engine/view/screen.h"
#include "platform/state/screen_roots.h"

REGISTER_QML_TYPE(AspectRatioEnforcer);

AspectRatioEnforcer* AspectRatioEnforcer::OfMainCamera() {
    const Camera* camera = Camera::Main();
    return camera ? camera->GetComponent<AspectRatioEnforcer>() : nullptr;
}

void AspectRatioEnforcer::Init() {
    m_Camera = qobject_cast<Camera*>(View());
    assert(m_Camera);
    const QSizeF reference = ScaledCanvas::Of(Global::FindBottomRoot())->ReferenceResolution();
    m_fReferenceAspectRatio = reference.width() / reference.height();
    m_fReferenceOrthographicSize = std::max(reference.width(), reference.height()) / (ScaledCanvas::kPixelsPerUnit * 2);
    // Records the present size, so the first Update does not see it as a change.
    TakeScreenSize();
}

bool AspectRatioEnforcer::TakeScreenSize() {
    const QSize before(m_iLastScreenWidth, m_iLastScreenHeight);
    m_iLastScreenWidth = Screen::Instance().width();
    m_iLastScreenHeight = Screen::Instance().height();
    return before != Screen::Instance().size();
}

void AspectRatioEnforcer::Start() {
    Init();
    AdjustCameraViewport();
}

void AspectRatioEnforcer::Update() {
    if (TakeScreenSize()) AdjustCameraViewport();
}

void AspectRatioEnforcer::AdjustCameraViewport() {
    // Lets a caller adjust the viewport before Start has run.
    if (!m_Camera) Init();
    const QSizeF screen = Screen::Instance().size();
    const double available = screen.height() - PaddingTop - PaddingBottom;
    // Paddings that use up the whole height would lead to a division by zero or a negative size
    // below.
    if (available <= 0) return m_Camera->SetViewport(Camera::kWholeScreen);

    const double aspect = screen.width() / available;
    const double target = KeepAspectRatio ? m_fReferenceAspectRatio : aspect;
    // In fractions of the screen. On 1080 by 1920 with a top padding of 120, 1800 pixels are
    // available: the width is 1, the height 1800 / 1920 = 0.9375, and the centre lies at 900 /
    // 1920 = 0.46875, so the strip at the top stays free.
    QRectF viewport(0, 0, std::min(1.0, target / aspect), std::min(1.0, aspect / target) * available / screen.height());
    viewport.moveCenter({0.5, (PaddingBottom + available / 2) / screen.height()});

    for (Camera* camera : QList{m_Camera} + m_Camera->Stack) {
        camera->OrthographicSize = m_fReferenceOrthographicSize;
        camera->SetViewport(viewport);
    }
}
