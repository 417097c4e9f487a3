/*
 * Checks the text form of instructions in both directions: Compose writes a code and its fields,
 * while Parse and InsFields take them apart again. Wire lets the tests spell the control
 * characters that separate fields as printable ones. A read that does not fit the payload is
 * expected to fail inside HandleOrDrop, which reports it and returns false.
 */
#include "platform/link/instruction_reader.h"
#include "platform/link/instruction_writer.h"
#include "platform/link/umo_instruction.h"
#include "support/rig.h"

namespace {

using InstructionText = Rig;
using UMOServer::Compose;

/// Spells the separators as |, ;, "," and ":", from the outermost to the innermost.
QString Wire(QString text) {
    // Each of the four characters is replaced wherever it stands, so a test text cannot use one of
    // them as content.
    return text.replace('|', '\x1f').replace(';', '\x03').replace(',', '\x02').replace(':', '\x01');
}

// A type that Compose cannot know beforehand, which shows that ToString is enough to write a
// field.
struct Square {
    QString ToString() const { return "35"; }
};

TEST_F(InstructionText, WritesEachKindOfField) {
    EXPECT_EQ(Compose(UMOInstruction::GLOBAL_SINGLE_LOGIN), "*T");
    EXPECT_EQ(Compose(3001, ""), Wire("?X|"));
    EXPECT_EQ(Compose(3001, -5, true, false, UMOInstruction::INSTRUCTION_SPECIAL, Square(), "a b"),
              Wire("?X|-5;True;False;1;35;a b"));
    // An empty list still takes up its field, which is why the expected payload begins with a
    // semicolon.
    EXPECT_EQ(Compose(3001, QList<int>(), std::array{1, 2}, QList{std::tuple(1, "a"), std::tuple(2, "b")}),
              Wire("?X|;1,2;1:a,2:b"));
}

TEST_F(InstructionText, AUsersTextCannotForgeFields) {
    // Separators in a text are removed, not escaped: the text arrives as abcde, and 7 remains the
    // second field.
    EXPECT_EQ(Compose(3001, Wire("a|b;c,d:e"), 7), Wire("?X|abcde;7"));
}

TEST_F(InstructionText, ReadsFieldsListsAndRecords) {
    // Five fields, of which x is no number and reads as 0, and the fourth is empty and reads as a
    // list of none. What follows the second bar is not part of the payload.
    const Instruction instruction = Instruction::Parse(Wire("?X|7;x;TRUE;;1:a,2:b|ignored"));
    EXPECT_EQ(instruction.code, 3001);
    const InsFields fields(instruction.payload, 5);
    EXPECT_EQ(fields.IntIn(0, 7, 7), 7);
    EXPECT_EQ(fields.Int(1), 0);
    EXPECT_TRUE(fields.Bool(2));
    EXPECT_EQ(fields.List(3).Count(), 0);
    EXPECT_EQ(InsFields::Record(fields.List(4).Text(1)).Text(1), "b");
    EXPECT_EQ(Instruction::Parse("?X").payload, "");
}

TEST_F(InstructionText, AMalformedOneIsDroppedWithOneLineThatQuotesNothing) {
    AllowWarning("Dropped instruction 3001");
    const Instruction instruction = Instruction::Parse(Wire("?X|2;secret"));
    // The payload has two fields, 2 and secret. Asking for three fields, for index 2 or for a
    // number from 0 to 1 cannot succeed, and neither can the list read in the last entry.
    const std::function<void()> badReads[] = {
        [&] { InsFields(instruction.payload, 3); },
        [&] { InsFields(instruction.payload).Text(2); },
        [&] { InsFields(instruction.payload).IntIn(0, 0, 1); },
        [&] { InsFields(instruction.payload).List(1, 2); },
    };
    for (const auto& read : badReads) EXPECT_FALSE(instruction.HandleOrDrop(read));
    EXPECT_EQ(LogLines().filter("Dropped").size(), std::ssize(badReads));
    EXPECT_TRUE(LogLines().filter("secret").isEmpty());
}

}  // namespace
