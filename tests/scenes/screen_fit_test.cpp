/*
 * Checks how the picture adapts to the display: frame rate, permitted rotation, the viewport left
 * by paddings, and the camera size. Most cases resize the window and read the result back from the
 * screen or camera.
 */
#include "engine/view/camera.h"
#include "engine/view/screen.h"
#include "scenes/screen_fit/aspect_ratio_enforcer.h"
#include "scenes/screen_fit/screen_policy.h"
#include "support/game_rig.h"

namespace {

using ScreenFitTest = GameRig;

TEST(ScreenPolicyTest, TheFrameRateFollowsAFastDisplay) {
    // Fractions are cut off, so 143.9 gives 143; slower displays and an infinite rate get 60.
    const std::pair<double, int> cases[] = {{90, 90}, {143.9, 143}, {59.94, 60}, {30, 60}, {INFINITY, 60}};
    for (const auto& [display, rate] : cases) EXPECT_EQ(ScreenPolicy::FrameRateFor(display), rate) << display;
}

TEST_F(ScreenFitTest, OnlyAScreenCloseToSquareMayTurnUpright) {
    Boot();
    const std::pair<QSize, bool> cases[] = {
        {{1920, 1080}, false}, {{2048, 1536}, true}, {{1080, 2400}, false}, {{1536, 2048}, true}};
    for (const auto& [size, mayTurn] : cases) {
        Resize(size);
        EXPECT_EQ(Screen::Instance().Rotation.toPortrait, mayTurn) << size.width();
    }
}

TEST_F(ScreenFitTest, TheViewportLeavesThePaddingsFree) {
    Boot();
    Resize({1600, 1000});
    // The window is 1000 high. A bottom padding of 150 starts the viewport at 0.15; 600 + 400
    // would leave nothing, so the whole window is used. With 625 on top 375 remain, and 375 * 16 /
    // 9 gives a centred width of 667.
    const struct {
        float top, bottom;
        bool keepsShape;
        QRectF viewport;
    } cases[] = {{0, 150, false, {0, 0.15, 1, 0.85}},
                 {600, 400, false, {0, 0, 1, 1}},
                 {625, 0, true, {(1 - 667.0 / 1600) / 2, 0, 667.0 / 1600, 0.375}}};
    for (const auto& [top, bottom, keepsShape, viewport] : cases) {
        AspectRatioEnforcer::PaddingTop = top;
        AspectRatioEnforcer::PaddingBottom = bottom;
        AspectRatioEnforcer::KeepAspectRatio = keepsShape;
        AspectRatioEnforcer::OfMainCamera()->AdjustCameraViewport();
        const QRectF fitted = Camera::Main()->Viewport();
        EXPECT_LT((fitted.topLeft() - viewport.topLeft()).manhattanLength(), 1e-4) << top;
        EXPECT_LT((fitted.bottomRight() - viewport.bottomRight()).manhattanLength(), 1e-4) << top;
    }
}

TEST_F(ScreenFitTest, TheScalerKeepsTheReferenceAreaInView) {
    const auto* camera = static_cast<Camera*>(Make("Camera { CameraScaler {} }"));
    Resize({1920, 1080});
    EXPECT_DOUBLE_EQ(camera->OrthographicSize, 9.6);
    Resize({1080, 2400});
    // At size 12 the tall screen spans 12 * 1080 / 2400 = 5.4 across, so it shows more height to
    // keep that width.
    EXPECT_DOUBLE_EQ(camera->OrthographicSize, 12);
}

}  // namespace
