/*
 * Checks small widgets and helpers on a running screen, by their geometry, child order, label text
 * or drawn pixels. The scenes are built from markup or spawned, then resized, stepped or tapped
 * through the rig. Layout and safe area are looked at after a frame has run, since the widgets
 * follow the screen from frame to frame.
 */
#include "engine/view/camera.h"
#include "engine/view/screen.h"
#include "foundation/widgets/block_touch_panel.h"
#include "foundation/widgets/extensions_skeleton.h"
#include "foundation/widgets/fps.h"
#include "foundation/widgets/sibling_index_manager.h"
#include "foundation/widgets/y_util_ui.h"
#include "support/rig.h"

using testing::ElementsAre;
using SmallWidgetsTest = Rig;

TEST_F(SmallWidgetsTest, ABlockTouchPanelCoversTheScreenWhereverItsParentIs) {
    Node* parent = Make(R"(Node { pin: Node.TopLeft; pos: "40,-90"; width: 300; height: 100
        Picture { solid: true; BlockTouchPanel {} } })");
    const auto* panel = parent->GetInChildren<BlockTouchPanel>();
    int taps = 0;
    QObject::connect(panel, &BlockTouchPanel::OnClick, [&] { ++taps; });
    for (const QSize size : {QSize(1334, 750), QSize(667, 500)}) {
        Resize(size);
        Frames(1);
        EXPECT_EQ(panel->View()->ScreenRect().toRect(), QRect({}, size));
        TapAt({5, 5});
    }
    EXPECT_EQ(taps, 2);
    // The panel sits on a solid Picture that now spans the screen, yet the pixel is black: it
    // takes taps without being drawn.
    EXPECT_EQ(Grab().pixelColor(300, 300), QColor(Qt::black));
}

TEST_F(SmallWidgetsTest, OnlyAStretchedAxisFollowsTheSafeArea) {
    const Node* node = Make(R"(Node { anchorMin: "0.5,0"; anchorMax: "0.5,1"; SafeAreaController {} })");
    // On a screen 750 high, the bottom margin gives 150 / 750 = 0.2 for the lower anchor and the
    // top one 1 - 75 / 750 = 0.9 for the upper. Both x anchors are 0.5, so the left margin of 100
    // changes nothing.
    Screen::Instance().SetUnsafeMargins({100, 75, 0, 150});
    Frames(1);
    EXPECT_EQ(node->AnchorMin(), QPointF(0.5, 0.2));
    EXPECT_EQ(node->AnchorMax(), QPointF(0.5, 0.9));
}

TEST_F(SmallWidgetsTest, ManagedSiblingsAreDrawnByIndexAfterTheOthers) {
    Node* parent = Make(R"(Node {
        Node { objectName: "3"; SiblingIndexManager { index: 3 } }
        Node { objectName: "1"; SiblingIndexManager { index: 1 } active: false }
        Node { objectName: "2"; SiblingIndexManager { index: 2 } }
        Node { objectName: "none" } })");
    const auto order = [&] {
        QStringList names;
        for (const QQuickItem* child : parent->childItems()) names += child->objectName();
        return names;
    };
    // The inactive "1" is left where it was, ahead of "none", while "2" and "3" go to the end by
    // index.
    SiblingIndexManager::UpdateForParent(parent, true);
    EXPECT_THAT(order(), ElementsAre("1", "none", "2", "3"));
    // This reordering takes in the inactive "1" as well: after "none" come the indexes 1, 3 and
    // the new 4.
    parent->Find("2")->GetComponent<SiblingIndexManager>()->Init(4, true);
    EXPECT_THAT(order(), ElementsAre("none", "1", "3", "2"));
}

TEST_F(SmallWidgetsTest, TheFrameRateShowsAfterItsFirstInterval) {
    const auto* label = Field<Label*>(Spawn<FPS>("FPS", OpenBlankScene()), "m_Text");
    // The first interval ends between 0.4 and 0.6 seconds, so there is no text yet.
    Step(0.4);
    EXPECT_EQ(label->Text(), "");
    Step(0.2);
    EXPECT_EQ(label->Text(), "FPS: 60.0");
}

TEST_F(SmallWidgetsTest, TheBackgroundCameraIsBlackBehindTheMainOne) {
    Make("Picture { pin: Node.Fill; solid: true }");
    // Red would show through wherever no camera draws. The main camera keeps the lower half, so
    // the pixel at y 100 belongs to the background camera.
    Screen::Instance().setColor(Qt::red);
    Camera::Main()->SetViewport({0, 0, 1, 0.5});
    YUtilUI::CreateBGCamera();
    EXPECT_EQ(Grab().pixelColor(600, 100), QColor(Qt::black));
    EXPECT_EQ(Grab().pixelColor(600, 600), QColor(Qt::white));
}

TEST_F(SmallWidgetsTest, AnAnimationTakesTheSkinOfItsNameIfThereIsOne) {
    EXPECT_FALSE(ExtensionsSkeleton::PlayAnimation(nullptr, "Win"));

    auto* figure = static_cast<Figure*>(
        Make(R"(Figure { skins: ["Win"]; clips: ({ Win: { duration: 1 }, Idle: { duration: 1 } }) })"));
    ExtensionsSkeleton::PlayAnimation(figure, "Win");
    // There is no skin called "Idle", so the clip plays and the skin stays "Win".
    EXPECT_TRUE(ExtensionsSkeleton::PlayAnimation(figure, "Idle", true));
    EXPECT_EQ(figure->Skin(), "Win");
    EXPECT_EQ(figure->Animation(), "Idle");
}
