/*
 * Compares the cipher with the openssl command in both directions, then checks round trips,
 * failures and the unmasking of the packaged key. The plain text inside is an envelope of three
 * parts: a short varying prefix, the value and a check word, joined by a delimiter. The bool given
 * to Encrypt and Decrypt selects zero padding when true and the standard block padding when false.
 */
#include "foundation/config/config.h"
#include "support/cipher_rig.h"
#include "support/command.h"

namespace {

using CipherTest = CipherRig;
using YUtil::Decrypt;
using YUtil::Encrypt;

QByteArray OpenSsl(const QStringList& options, const QByteArray& input) {
    const QStringList cipher{"enc", "-aes-128-cbc",
                             "-a",  "-A",
                             "-K",  QByteArray(CipherRig::kKey).toHex(),
                             "-iv", QByteArray(CipherRig::kIV).toHex()};
    return RunCommand("openssl", cipher + options, input);
}

TEST_F(CipherTest, AgreesWithTheOpensslCommand) {
    const QByteArray envelope = "z9<|>暗棋<|>check/";
    EXPECT_EQ(Decrypt(OpenSsl({}, envelope), false), "暗棋");
    // With -nopad the input must fill whole 16-byte blocks, so the 20-byte envelope is extended
    // with zeros to 32.
    EXPECT_EQ(Decrypt(OpenSsl({"-nopad"}, envelope.leftJustified(32, '\0')), true), "暗棋");
    // The capital C breaks the check word, so nothing is returned.
    EXPECT_EQ(Decrypt(OpenSsl({}, "z9<|>暗棋<|>Check/"), false), "");

    const auto ours = testing::MatchesRegex("[0-9a-z]{1,6}<\\|>暗棋<\\|>check/");
    EXPECT_THAT(OpenSsl({"-d"}, Encrypt("暗棋", false).toLatin1()).toStdString(), ours);
    // Reading through constData ends the text at the first zero byte, which drops the padding
    // before the match.
    EXPECT_THAT(OpenSsl({"-d", "-nopad"}, Encrypt("暗棋", true).toLatin1()).constData(), ours);
}

TEST_F(CipherTest, EveryLengthOpensInItsOwnFormAndStoredValuesInBoth) {
    // Lengths 0 to 33 move the envelope across several block boundaries.
    for (QString value = ""; value.size() < 34; value += 'x') {
        EXPECT_EQ(Decrypt(Encrypt(value, false), false), value);
        EXPECT_EQ(Decrypt(Encrypt(value, true), true), value);
        EXPECT_EQ(Decrypt(Encrypt(value, true), false), value);
        EXPECT_EQ(Decrypt(Encrypt(value, false), true), "");
    }
    EXPECT_NE(Encrypt("same", false), Encrypt("same", false));
    // A delimiter inside the value would split the envelope into too many parts, so the value does
    // not open.
    EXPECT_EQ(Decrypt(Encrypt("a<|>b", false), false), "");
}

TEST_F(CipherTest, WhatDoesNotOpenIsLoggedOnce) {
    AllowWarning("Failed to decrypt");
    EXPECT_EQ(Decrypt("<html>", false), "");
    EXPECT_EQ(Decrypt("MDEyMzQ1Njc4OQ==", false), "");
    EXPECT_EQ(LogLines().filter("Failed to decrypt").size(), 2);
    EXPECT_EQ(LogLines().filter("[YLib] Failed to decrypt Base64: <html>").size(), 1);
    EXPECT_EQ(LogLines().filter("[YLib] Failed to decrypt MDEyMzQ1Njc4OQ== >> ").size(), 1);

    // AES-128 needs a 16-byte key. This replaces the key in use, so it comes after the other
    // checks.
    YUtil::InitCryptKey("short", kIV);
    EXPECT_THROW(Encrypt("value", false), std::runtime_error);
}

TEST_F(CipherTest, ThePackagedArraysUnmaskToAKeyAndAnUntypableDelimiter) {
    YUtil::InitXOR(Config::Get("author"));
    EXPECT_EQ(YUtil::XORCrypt(Config::GetBytes("crypt_key"), 16), "development-key!");
    EXPECT_EQ(YUtil::XORCrypt(Config::GetBytes("crypt_delimiter"), 3), "\x1c\x1d\x1e");
}

}  // namespace
