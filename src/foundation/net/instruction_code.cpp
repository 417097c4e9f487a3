/*
 * Writes numbers as base 95 digits, puts a keyed checksum before a text, and wraps frames by
 * masking them and encoding them as Base64. The digits are the printable ASCII characters from the
 * space to the tilde, and both the instruction codes and the checksum use them.
 */
#include "foundation/net/instruction_code.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "foundation/config/config.h"
#include "foundation/util/base64.h"
#include "foundation/util/numbers.h"

namespace {

constexpr int kBase = 95;
constexpr int kZeroDigit = ' ';
// 95^4 is 81450625 and 95^5 is above 7.7 billion, so five digits are enough for any positive int.
constexpr int kLongestCode = 5;
constexpr QLatin1String kWrapMarker("ys://");

QChar LastDigit(quint32 number) { return QChar(number % kBase + kZeroDigit); }

/// A deployment may write a 32-bit constant signed or unsigned.
quint32 ChecksumConstant(const QString& key) { return static_cast<quint32>(YUtil::StrToL(Config::Get(key))); }

// XOR with the repeating table is its own inverse, so the same function masks and unmasks. An
// empty table leaves the bytes as they are, and the early return also avoids a remainder by zero.
QByteArray Masked(QByteArray bytes) {
    const QByteArray YDotTable = Config::GetBytes("link_wrap");
    if (YDotTable.isEmpty()) return bytes;
    for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] ^= YDotTable[i % YDotTable.size()];
    return bytes;
}

}  // namespace

QString YUtilNetwork::InsBin2Text(int ins) {
    // Every instruction that is built passes through here, so the digits are gathered first and the text is made once.
    std::array<QChar, kLongestCode> digits;
    auto first = digits.end();
    // Digits come out lowest first and are therefore filled in from the back: 200 gives 10, which
    // is '*', and then 2, which is '"', so the text is "*.
    for (; ins > 0; ins /= kBase) *--first = LastDigit(ins);
    return QString(first, digits.end() - first);
}

int YUtilNetwork::InsText2Bin(const QString& ins) {
    if (ins.size() > kLongestCode) return -1;
    // Summed in 64 bits, because five digits can exceed an int; the range is checked at the end.
    // The empty text gives 0.
    qint64 code = 0;
    for (const QChar digit : ins) code = code * kBase + digit.unicode() - kZeroDigit;
    return std::in_range<int>(code) ? static_cast<int>(code) : -1;
}

QString YUtilNetwork::DoYCRC(const QString& input, quint32 key) {
    const quint32 multiplier = ChecksumConstant("link_multiplier");
    const QByteArray bytes = input.toUtf8();
    quint32 hash = 0;
    // Bytes count as signed: 0xC3 adds -61, modulo 2^32. This affects any text beyond ASCII, and
    // the checksum changes if the cast does.
    for (const char byte : bytes) hash = hash * multiplier + static_cast<quint32>(static_cast<qint8>(byte));
    const quint32 keyed = key + hash + ChecksumConstant("link_addend");
    // The second character depends on the length in UTF-8 bytes, not in characters; the product
    // wraps at 32 bits before its last digit is taken.
    return QString(LastDigit(keyed)) + LastDigit(static_cast<quint32>(bytes.size()) * keyed) + input;
}

QString YUtilNetwork::EncodeYDot(const QString& input) {
    return kWrapMarker + QString::fromLatin1(Masked(input.toUtf8()).toBase64());
}

QString YUtilNetwork::DecodeYDot(const QString& input) {
    if (!input.startsWith(kWrapMarker)) return "";
    const auto bytes = YUtil::FromBase64(input.mid(kWrapMarker.size()));
    if (!bytes) throw std::invalid_argument("A wrapped frame is not Base64");
    return QString::fromUtf8(Masked(*bytes));
}
