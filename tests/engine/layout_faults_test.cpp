/*
 * Builds one scene with three layout faults among harmless nodes and checks what LayoutFaults
 * reports in a small window.
 */
#include "support/layout_faults.h"

#include "support/rig.h"

namespace {

using LayoutFaultsTest = Rig;

MATCHER_P(Begins, start, "") { return arg.startsWith(start); }

// ElementsAre fixes the order and allows no extra entries. The target 30 high is reported but the
// one of 44 x 44 isn't, nor are the label parked far outside and the one inside a clipping node.
TEST_F(LayoutFaultsTest, ListsWhatAPlayerWouldStumbleOverInAnyWindow) {
    Make(R"(Node {
        pin: Node.Fill
        Label { text: "Far too long"; width: 20 }
        Label { text: "Over the edge"; pin: Node.Right; pos: "30,0" }
        Node { objectName: "Tiny"; pos: "0,0"; width: 100; height: 30; catchesPointer: true }
        Node { pos: "0,0"; width: 44; height: 44; catchesPointer: true }
        Label { text: "Parked"; pos: "3000,0" }
        Node { pin: Node.Fill; clip: true; Label { text: "Scrolled"; pin: Node.Top; pos: "0,10" } }
    })");
    Resize({667, 375});
    EXPECT_THAT(LayoutFaults(), testing::ElementsAre(Begins("overflows: \"Far"), Begins("off screen: \"Over"),
                                                     Begins("small target: Tiny")));
}

}  // namespace
