#pragma once

#include "engine/view/component.h"
#include "engine/view/figure.h"
#include "engine/view/label.h"
#include "engine/view/picture.h"

/// The overlay that covers a change of scene, with a bar and a percentage.
class LoadingTransition : public Component {
    Q_OBJECT
    VIEW_FIELD(Node*, m_CanvasRT);
    VIEW_FIELD(Picture*, m_BG);
    VIEW_FIELD(Figure*, m_Animation);
    VIEW_FIELD(Picture*, m_ProgressBar);
    /// Clips the second text to the filled part of the bar.
    OPTIONAL_FIELD(Node*, m_TextMaskRT, nullptr);
    VIEW_FIELD(Label*, m_ProgressText1);
    OPTIONAL_FIELD(Label*, m_ProgressText2, nullptr);

public:
    Task<> StartTransition();
    Task<> EndTransition();
    Task<> SetProgress(float progress);

protected:
    void Start() override;

private:
    void UpdataTextMask();

    float m_fWidth = 0;
    float m_fProgress = 0;
};
