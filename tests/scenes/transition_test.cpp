/*
 * Checks the overlays used while scenes change: a loading overlay driven through its handle, and a
 * fade that runs as a component on a node. The handle's Start has to be awaited before the overlay
 * can be looked up and fed with reports, and End takes it away again.
 */
#include "scenes/transition/fade_transition.h"
#include "scenes/transition/loading_transition.h"
#include "scenes/transition/loading_transition_director.h"
#include "support/rig.h"

namespace {

using TransitionTest = Rig;

TEST_F(TransitionTest, TheBarTheTextsAndTheMaskFollowTheReports) {
    const auto handle = LoadingTransitionDirector().CreateHandle();
    Await(handle->Start());
    const auto* overlay = Find<LoadingTransition>();
    const auto* bar = Field<Picture*>(overlay, "m_ProgressBar");

    // A report gives the share reached so far, not an increment: 0.3 followed by 0.5 ends at 50%,
    // not 80%.
    handle->Report(0.3f);
    handle->Report(0.5f);
    Step(0.2);
    SavePicture("SceneLoadingTransition");
    EXPECT_DOUBLE_EQ(bar->FillAmount(), 0.5);
    EXPECT_DOUBLE_EQ(Field<Node*>(overlay, "m_TextMaskRT")->width(), bar->width() / 2);
    EXPECT_EQ(Field<Label*>(overlay, "m_ProgressText1")->Text(), "50%");
    EXPECT_EQ(Field<Label*>(overlay, "m_ProgressText2")->Text(), "50%");

    Await(handle->End());
    EXPECT_FALSE(Find<LoadingTransition>());
}

TEST_F(TransitionTest, AnOverlayWithoutTheComponentFailsAndIsTakenAway) {
    ProvideTemplate("SceneLoadingTransition", "Node { objectName: 'Bare' }");
    const auto handle = LoadingTransitionDirector().CreateHandle();
    // The node exists by the time the component is found missing, so a failed start has to remove
    // it as well as throw.
    EXPECT_THROW(Await(handle->Start()), std::logic_error);
    EXPECT_FALSE(FindNamed("Bare"));
}

TEST_F(TransitionTest, TheFadeStartsFromItsOwnEnd) {
    Node* group = Make("Node { id: group; FadeTransition { m_CanvasGroup: group } }");
    const Task<> fade = group->GetComponent<FadeTransition>()->StartTransition();
    // The call runs up to its first wait at once, so the node is already transparent before a
    // frame passes.
    EXPECT_EQ(group->opacity(), 0);
    Await(fade);
    EXPECT_EQ(group->opacity(), 1);
}

}  // namespace
