/*
 * Checks how a label gets its text, either from a localization reference that follows the selected
 * language, from a plain string, or from a running count.
 */
#include "foundation/text/extensions_localization.h"
#include "foundation/text/text_tween.h"
#include "support/rig.h"

using TextTest = Rig;

TEST_F(TextTest, AReferenceFollowsTheLanguageAndAPlainTextDoesNot) {
    auto* label = static_cast<Label*>(Make("Label {}"));
    const struct {
        const char* value;
        const char* english;
        const char* spanish;
    } cases[] = {
        {"langkey:UMOCommon:Cancel", "Cancel", "Cancelar"},
        {"As it is: {0} <u>", "As it is: {0} <u>", "As it is: {0} <u>"},
        {"langkey:UMOCommon:Close:ignored", "Close", "Cerrar"},
    };
    for (const auto& [value, english, spanish] : cases) {
        Localization::Instance().SelectLocale("en");
        ExtensionsLocalization::SetTextOrReference(label, value, {7});
        EXPECT_EQ(label->Text(), english);
        Localization::Instance().SelectLocale("es");
        EXPECT_EQ(label->Text(), spanish);
    }

    AllowWarning("Text:Absent");
    ExtensionsLocalization::SetTextOrReference(label, "langkey:Absent");
    // A reference that names no table falls back to the table Text.
    EXPECT_EQ(label->Binding().ToString(), "Text:Absent");
}

TEST_F(TextTest, CountingShowsWholeNumbersFromItsOwnStartToItsEnd) {
    EXPECT_FALSE(TextTween::DOTextInt(nullptr, 0, 100, 1));

    auto* label = static_cast<Label*>(Make(R"(Label { text: "500" })"));
    TextTween::DOTextInt(label, 0, 100, 1).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_NEAR(label->Text().toInt(), 50, 2);
    // The steps add up to 1.1 seconds, past the one-second duration, so the count must rest
    // exactly on its end value.
    Step(0.6);
    EXPECT_EQ(label->Text(), "100");
}
