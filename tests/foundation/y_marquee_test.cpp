/*
 * Runs a marquee of two rows on stepped game time: a short one without a link, then a long one
 * that overhangs its mask and opens an address when tapped.
 */
#include "foundation/widgets/y_marquee.h"

#include "support/rig.h"

using testing::ElementsAre;
using YMarqueeTest = Rig;

TEST_F(YMarqueeTest, RowsRollInALongOneScrollsToItsEndAndALinkOpens) {
    auto* marquee = Make("MarqueeView { pin: Node.Center }")->GetComponent<YMarquee>();
    auto* text = Field<Label*>(marquee, "m_Text");
    marquee->InitMarquee(
        {{.strText = "Short"}, {Qt::yellow, QString("Long news. ").repeated(8), "https://example.invalid/"}});
    marquee->RunMarquee();
    Step(2.4);
    Tap(marquee);
    EXPECT_EQ(text->Text(), "Short");
    Step(0.3);
    EXPECT_TRUE(Shows("Short")) << "The old row is still on its way out";
    SavePicture("Marquee");
    Step(2.2);
    EXPECT_FALSE(Shows("Short"));
    EXPECT_EQ(text->AnchoredPosition(), QPointF(0, 0));
    Tap(marquee);
    // Exactly one address, so the earlier tap on the row without a link opened nothing.
    EXPECT_THAT(OpenedURLs(), ElementsAre("https://example.invalid/"));

    const qreal overhang = text->width() - Field<Node*>(marquee, "m_MaskRT")->width();
    ASSERT_GT(overhang, 200);
    // The row scrolls at 300 units a second: an overhang of 600 takes 2 seconds and has to be over
    // within 2.5.
    Step(overhang / 300 + 0.5);
    EXPECT_EQ(text->AnchoredPosition().x(), -overhang);
    EXPECT_TRUE(Until([&] { return text->Text() == "Short"; }, overhang / 300 + 2));

    Step(0.2);
    // A restart while rows are changing has to leave a single label, at rest.
    marquee->RunMarquee();
    Step(0.6);
    EXPECT_EQ(marquee->View()->GetAllInChildren<Label>().size(), 1);
    EXPECT_EQ(text->AnchoredPosition(), QPointF(0, 0));
}
