/*
 * Checks text from its source to its measured layout: filling placeholders, choosing a locale's
 * table, reading markup and breaking lines. Layout tests measure a reference piece with Block
 * first and express widths and heights through it, so no font measurements are written down.
 */
#include "engine/assets/localization.h"
#include "engine/core/format.h"
#include "engine/view/text_block.h"
#include "support/rig.h"

namespace {

using testing::ElementsAre;
using EngineTextTest = Rig;

QFont Face() {
    QFont font(Label::FontFamily());
    font.setPixelSize(30);
    return font;
}

// Without a wrap width, lines end only at the line ends in the text, which gives the natural size
// used as a reference.
TextBlock Block(const QString& markup, std::optional<qreal> wrapWidth = {}) {
    return {StyledText::Parse(markup), Face(), wrapWidth, Qt::AlignLeft};
}

// Inserted text isn't searched again, so an argument "{1}" stays as it is. Placeholders with no
// matching argument or a broken form are kept. D3 counts digits without the sign, so -5 becomes
// "-005".
TEST(FormatTest, PlaceholdersAreFilledOnceAndAllElseStays) {
    const struct {
        QString pattern;
        FormatArgs args;
        QString text;
    } cases[] = {
        {"{1}, {0}, {1}", {"a", 7}, "7, a, 7"},
        {"{0} and {1}", {"{1}", "%1"}, "{1} and %1"},
        {"{2} {-1} {name} {} {0", {"a"}, "{2} {-1} {name} {} {0"},
        {"{0:F1} {1:f0}%", {59.96, 29.6}, "60.0 30%"},
        {"{0:N0}", {-1234567}, "-1,234,567"},
        {"{0:D3} {1:00} {2:D2}", {-5, 7, 123}, "-005 07 123"},
        {"{0}", {qint64{1} << 40}, "1099511627776"},
    };
    for (const auto& [pattern, args, text] : cases) EXPECT_EQ(Format(pattern, args), text);
}

TEST_F(EngineTextTest, ATableFollowsOnlyKnownLocalesAndAMissingEntryShowsItsKey) {
    Localization& tables = Localization::Instance();
    const TableEntry cancel = TableEntry::Parse("UMOCommon:Cancel");
    tables.SelectLocale("es");
    EXPECT_EQ(tables.Text(cancel), "Cancelar");
    // No table follows "de", so the Spanish one stays in use.
    tables.SelectLocale("de");
    EXPECT_EQ(tables.Text(cancel), "Cancelar");

    AllowWarning("There is no text");
    // A missing entry shows its key unfilled: {0} stays although an argument is given.
    EXPECT_EQ(tables.Text({"NoSuchTable", "Cancel{0}"}, {1}), "Cancel{0}");
}

TEST_F(EngineTextTest, OnlyTheProgramsOwnTagsAreRead) {
    const StyledText styled =
        StyledText::Parse(R"(</u><b><u>x<sprite name="-"></u><sprite name="?"><sprite name="../logo/icon">)");
    // The stray closing tag vanishes and <b> stays as text, taking positions 0 to 2. The underline
    // starts at x, position 3, and covers the no-break space that holds the sprite's place, hence
    // (3, 2). An unknown sprite name shows as its own text, and a name with a path isn't read as a
    // tag.
    EXPECT_EQ(styled.text, "<b>x\u00a0?<sprite name=\"../logo/icon\">");
    EXPECT_THAT(styled.underlines, ElementsAre(QPair(3, 2)));
    ASSERT_EQ(styled.sprites.size(), 1);
    EXPECT_EQ(styled.sprites[0].position, 4);
    EXPECT_EQ(styled.sprites[0].sprite.Key(), "digit/minus");
}

TEST_F(EngineTextTest, LinesBreakAtLineEndsAndBetweenWordsBeforeInsideThem) {
    const QSizeF word = Block("chariot").Size();
    for (const char* lines : {"chariot\nchariot", "chariot\r\nchariot"}) {
        EXPECT_NEAR(Block(lines).Size().width(), word.width(), 0.5) << lines;
        EXPECT_DOUBLE_EQ(Block(lines).Size().height(), 2 * word.height()) << lines;
    }
    // One and a half words of room fit one word a line, so the break falls at the space and no
    // word is split.
    EXPECT_DOUBLE_EQ(Block("chariot chariot", word.width() * 1.5).Size().height(), 2 * word.height());
    EXPECT_FALSE(Block("chariot chariot", word.width() * 1.5).SplitsWord());
    EXPECT_TRUE(Block("chariot", word.width() / 2).SplitsWord());
    // Chinese text may break between characters, so this doesn't count as splitting a word.
    EXPECT_FALSE(Block("暗棋暗棋暗棋", word.width() / 2).SplitsWord());

    // A name is a word too, and a path may break after a slash.
    const qreal folder = Block("/home/player/").Size().width();
    // The extra pixel leaves room for rounding, so the folder part just fits on the first line.
    const TextBlock path = Block("/home/player/Profile.db", folder + 1);
    EXPECT_THAT(path.Lines(), ElementsAre("/home/player/", "Profile.db"));
    EXPECT_FALSE(path.SplitsWord());
    EXPECT_TRUE(Block("Profile.db", Block("Profile.").Size().width() + 1).SplitsWord());
    EXPECT_TRUE(Block("2026", Block("20").Size().width() + 1).SplitsWord());
}

// The sprite's width follows the proportions of its art at line height, within a tenth. Three in a
// row must be three times as wide as one, which fails if the last one is dropped like a trailing
// space.
TEST_F(EngineTextTest, EverySpriteTakesItsWidthAlsoAtTheEndOfTheLine) {
    const QString digit = R"(<sprite name="8">)";
    const QSizeF one = Block(digit).Size();
    const QSizeF art = Sprite("digit/8").Size();
    EXPECT_NEAR(one.width(), one.height() * art.width() / art.height(), one.width() / 10);
    EXPECT_NEAR(Block(digit.repeated(3)).Size().width(), 3 * one.width(), 0.5);
}

}  // namespace
