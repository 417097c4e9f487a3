/*
 * Looks for pure red pixels in a screen grab to tell whether the outline is drawn as its component
 * is switched off and on.
 */
#include "foundation/widgets/text_outline.h"

#include "support/rig.h"

using TextOutlineTest = Rig;

TEST_F(TextOutlineTest, TheOutlineIsDrawnWhileTheComponentIsEnabled) {
    auto* outline =
        Make(R"(Label { text: "Dark"; fontSize: 60; TextOutline { _outlineColor: "red"; _outlineWidth: 4 } })")
            ->GetComponent<TextOutline>();
    const auto showsRed = [] {
        const QImage picture = Grab().copy(0, 0, 200, 100).convertToFormat(QImage::Format_RGB32);
        // One span can cover the whole picture because RGB32 takes four bytes a pixel, which
        // leaves no padding between rows.
        const std::span pixels(reinterpret_cast<const QRgb*>(picture.constBits()), 200 * 100);
        return std::ranges::count(pixels, qRgb(255, 0, 0)) > 0;
    };
    EXPECT_TRUE(showsRed());
    outline->SetEnabled(false);
    EXPECT_FALSE(showsRed());
    outline->SetEnabled(true);
    EXPECT_TRUE(showsRed());
}
