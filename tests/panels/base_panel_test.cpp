/*
 * Checks the sliding frame that panels share, from Show() to its dismissal. The fixture builds a
 * panel, initialises it and records its three signals in order, so a test can compare positions
 * and signals at chosen moments of the slide.
 */
#include "panels/base_panel.h"

#include "support/rig.h"

using testing::ElementsAre;

namespace {

class BasePanelTest : public Rig {
protected:
    BasePanelTest() {
        m_Panel = Make("PanelFrame { Panel { anchors.fill: parent; anchors.margins: Theme.margin } }")
                      ->GetComponent<BasePanel>();
        m_Panel->InitBasePanel("Close");
        QObject::connect(m_Panel, &BasePanel::OnReady, [this] { m_Heard += "ready"; });
        QObject::connect(m_Panel, &BasePanel::OnBack, [this] { m_Heard += "back"; });
        QObject::connect(m_Panel, &BasePanel::OnDismiss, [this] { m_Heard += "dismiss"; });
    }

    qreal BarLeft() const { return Field<Label*>(m_Panel, "m_Title")->Parent()->ScreenRect().left(); }
    qreal ContentLeft() const { return Field<Node*>(m_Panel, "m_MaskRT")->ScreenRect().left(); }

    // Becomes null when the panel is destroyed, which is how the test sees that it has gone.
    QPointer<BasePanel> m_Panel;
    QStringList m_Heard;
};

}  // namespace

TEST_F(BasePanelTest, ItSlidesInFromBothSidesAndOutAgainIgnoringBackMeanwhile) {
    // Before Show() the title bar lies one screen width to the left and the content one to the
    // right.
    EXPECT_EQ(BarLeft(), -1334);
    EXPECT_EQ(ContentLeft(), 1334);
    const Task<> shown = m_Panel->Show();
    // Comes during the slide and must be ignored: "back" is heard once in the end, from the tap
    // below.
    m_Panel->GoBack();
    Step(0.25);
    SavePicture("PanelFrame");
    EXPECT_TRUE(shown.IsDone());
    EXPECT_EQ(BarLeft(), 0);
    EXPECT_EQ(ContentLeft(), 0);

    Tap(FindNamed("Back"));
    m_Panel->GoBack();
    Step(0.1);
    EXPECT_LT(BarLeft(), 0);
    EXPECT_GT(ContentLeft(), 0);
    EXPECT_THAT(m_Heard, ElementsAre("ready", "back"));
    // Completes the 0.25 seconds of the slide out; "dismiss" may not come earlier.
    Step(0.15);
    EXPECT_THAT(m_Heard, ElementsAre("ready", "back", "dismiss"));
    EXPECT_FALSE(m_Panel);
}

TEST_F(BasePanelTest, DestroyedInMidSlideItRaisesNothing) {
    const Task<> shown = m_Panel->Show();
    Step(0.1);
    Destroy(m_Panel->View());
    Step(0.2);
    // The waiting task ends as cancelled, not as done, and "ready" is never raised.
    EXPECT_TRUE(shown.IsCancelled());
    EXPECT_TRUE(m_Heard.isEmpty());
}
