/*
 * Pins down the number format in which pieces and squares travel, along with the ranks and the
 * scores of a set. The parsers for outside text must refuse what the formatting functions could
 * not mean, so good and bad numbers are listed side by side.
 */
#include "rules/piece.h"

#include <gmock/gmock.h>

#include "rules/player.h"
#include "rules/point.h"

// The number is ID * 256 + state * 64 + colour * 16 + character. The red general is 31 * 256 + 0 +
// 16 + 6 = 7958; an empty piece is 64 + 2 * 16 + 7 = 103.
TEST(Piece, TravelsAsOneNumber) {
    const Piece general{31, Piece::StateObverse, Piece::ColorRed, Piece::CharacterGeneral};
    EXPECT_EQ(general.ToString(), "7958");
    EXPECT_EQ(general.ImageID(), 14);
    EXPECT_EQ(Piece().ToString(), "103");
    EXPECT_EQ(Piece().ImageID(), 0);

    for (const char* text : {"7958", "103", "871"}) EXPECT_EQ(ParsePiece(text).value().ToString(), text);
    // No such colour, character, state or ID; a colour without a character; the snapshot's marker for no piece.
    for (const char* text : {"48", "8", "128", "8192", "7", "-1"}) EXPECT_FALSE(ParsePiece(text)) << text;
}

// A square is row * 16 + column, so (3, 7) is 55. Parse only splits the bits, which turns -1 into
// (15, 15); ParseSquare also refuses column 8 ("8") and row 4 ("64").
TEST(DCPoint, TravelsAsOneNumber) {
    EXPECT_EQ((DCPoint{3, 7}.ToString()), "55");
    EXPECT_EQ(DCPoint::Null.ToString(), "-1");
    EXPECT_EQ(DCPoint::Parse("-1"), (DCPoint{15, 15}));
    EXPECT_EQ(ParseSquare("35"), (DCPoint{2, 3}));
    for (const char* text : {"-1", "8", "64"}) EXPECT_FALSE(ParseSquare(text)) << text;
}

TEST(Piece, CapturesByRankButTheSoldierTakesTheGeneral) {
    // A row per attacker and a column per victim, both from soldier to general.
    const std::array<std::string_view, Piece::CharacterTotal> takes{
        "x.....x", "xx.....", "xxx....", "xxxx...", "xxxxx..", "xxxxxx.", ".xxxxxx",
    };
    for (int attacker = 0; attacker < Piece::CharacterTotal; ++attacker) {
        for (int victim = 0; victim < Piece::CharacterTotal; ++victim) {
            EXPECT_EQ(Piece{.Character = attacker}.CanTake({.Character = victim}), takes[attacker][victim] == 'x')
                << attacker << " on " << victim;
        }
    }
}

TEST(Piece, EachColorOfASetIsWorthAWholeLife) {
    for (const bool isSuperChariot : {false, true}) {
        std::array<int, Piece::ColorTotal> life{};
        for (const Piece& piece : Piece::GetSet(Piece::StateReverse)) {
            // The sum must be the same with and without super chariots, so a change in the
            // chariots' score has to be made up by other pieces.
            life[piece.Color] += piece.GetScore(isSuperChariot);
        }
        EXPECT_THAT(life, testing::Each(DCPlayer::MaxLife));
    }
}
