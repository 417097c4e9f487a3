#pragma once

#include "engine/view/component.h"

class Camera;

/// Shrinks the viewport of its camera to the screen less a strip at the top and one at the bottom: the room of a
/// banner advert.
class AspectRatioEnforcer : public Component {
    Q_OBJECT

public:
    /// The viewport also keeps the shape of the reference canvas, between bars.
    static inline bool KeepAspectRatio = false;
    /// In pixels. They keep their values from scene to scene.
    static inline float PaddingTop = 0;
    static inline float PaddingBottom = 0;

    /// The enforcer of the main camera, or none.
    static AspectRatioEnforcer* OfMainCamera();

    void Init();
    void AdjustCameraViewport();

protected:
    void Start() override;
    void Update() override;

private:
    /// Whether it differs from the one before.
    bool TakeScreenSize();

    Camera* m_Camera = nullptr;
    float m_fReferenceAspectRatio = 1;
    float m_fReferenceOrthographicSize = 0;
    int m_iLastScreenWidth = 0;
    int m_iLastScreenHeight = 0;
};
