/*
 * Checks how instruction codes are written as text, how a checksum is put before a frame and how
 * text is wrapped for transport. Codes use the 95 printable ASCII characters as digits, from space
 * for 0 to tilde for 94. The checksum and the wrapping take their numbers from Config, so those
 * tests set them first.
 */
#include "foundation/net/instruction_code.h"

#include "foundation/config/config.h"
#include "support/rig.h"

namespace {

using namespace YUtilNetwork;

TEST(InstructionCodeTest, CodesAreWrittenInBase95) {
    // 3001 is 31 * 95 + 56, and the characters 31 and 56 places after the space are "?" and "X".
    // Zero has no digits at all.
    const std::pair<int, QString> cases[] = {{0, ""}, {1, "!"}, {94, "~"}, {95, "! "}, {3001, "?X"}, {3501, "Dq"}};
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(InsBin2Text(code), text);
        EXPECT_EQ(InsText2Bin(text), code);
    }
    // A power of 95 is a one and zeros; the number before it is all top digits.
    int place = 1;
    // Stops at 95^4 = 81450625, because the next power no longer fits an int.
    for (int zeros = 1; zeros <= 4; ++zeros) {
        place *= 95;
        EXPECT_EQ(InsBin2Text(place), '!' + QString(zeros, ' '));
        EXPECT_EQ(InsBin2Text(place - 1), QString(zeros, '~'));
    }
    EXPECT_EQ(InsBin2Text(-5), "");
    EXPECT_EQ(InsText2Bin(InsBin2Text(INT_MAX)), INT_MAX);
    EXPECT_EQ(InsText2Bin("!     "), -1);
    // 58 * 95^4 is 4724136250, which would become the harmless-looking 429168954 in 32 bits.
    EXPECT_EQ(InsText2Bin("Z    "), -1) << "must not wrap round to a valid code";
}

TEST(InstructionCodeTest, TheChecksumWrapsAndSignExtends) {
    Config::Override("link_multiplier", "2654435761");
    Config::Override("link_addend", "-5");
    const QString frame = "?X\x1f暗棋";
    // Worked out with arbitrary-precision integers.
    EXPECT_EQ(DoYCRC(frame, 4'000'000'000), QString(QChar(60)) + QChar(88) + frame);
}

TEST(InstructionCodeTest, WrappingIsReversible) {
    Config::Override("link_wrap", "01020304050607");
    // The seven key bytes turn the zeros into 1 to 7, and the eighth character starts again with
    // the first byte.
    EXPECT_EQ(EncodeYDot("00000000"), "ys://" + QByteArray("12345671").toBase64());
    EXPECT_EQ(DecodeYDot(EncodeYDot("暗棋 on line")), "暗棋 on line");
    // Without the prefix the result is empty, but a prefix followed by bad Base64 throws.
    EXPECT_EQ(DecodeYDot("MTIz"), "");
    EXPECT_THROW(DecodeYDot("ys://*"), std::invalid_argument);
}

}  // namespace
