/*
 * Seals a value into an AES envelope and opens it again, and unmasks bytes with a repeating XOR
 * text. The set-up strings are shared by the whole program: InitXOR must run before XORCrypt, and
 * InitCryptKey and InitCryptData before Encrypt or Decrypt. Both directions go through RunAes,
 * which throws on failure. Encrypt lets that exception out, while Decrypt turns it into a second
 * attempt or an empty text.
 */
#include "foundation/util/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <QStringList>

#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/core/random.h"
#include "foundation/util/base64.h"
#include "foundation/util/digest.h"
#include "foundation/util/log.h"
#include "foundation/util/numbers.h"

namespace {

// The AES block size in bytes, which is also the length of a CBC IV.
constexpr int kBlockSize = 16;

// The values are those of the last argument of EVP_CipherInit_ex, to which they are cast.
enum class Direction { Decipher = 0, Encipher = 1 };

QString s_strCryptXOR;
QString s_strCryptKey;
QString s_strCryptIV;
QString s_strDelimiter;
QString s_strCheckCode;

// The length of the key in UTF-8 bytes, not in characters, selects the AES variant.
const EVP_CIPHER* CipherFor(const QByteArray& key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw std::runtime_error("The cipher key is not 16, 24 or 32 bytes long");
    }
}

const uchar* Unsigned(const QByteArray& bytes) { return reinterpret_cast<const uchar*>(bytes.constData()); }

QByteArray RunAes(Direction direction, const QByteArray& input, bool customPadding) {
    const QByteArray key = s_strCryptKey.toUtf8();
    const QByteArray iv = s_strCryptIV.toUtf8();
    const EVP_CIPHER* cipher = CipherFor(key);
    // OpenSSL gets only a pointer to the IV and would read past the end of a shorter one.
    if (iv.size() != kBlockSize) throw std::runtime_error("The cipher IV is not 16 bytes long");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> aes(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
    // PKCS #7 adds up to one whole block: 32 bytes of input become 48. The surplus is cut off at
    // the end.
    QByteArray output(input.size() + kBlockSize, '\0');
    auto* out = reinterpret_cast<uchar*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    // The steps stop at the first failure. With custom padding OpenSSL neither adds nor checks
    // any, so the final step fails unless the input is a multiple of 16 bytes.
    const bool isDone =
        aes &&
        EVP_CipherInit_ex(aes.get(), cipher, nullptr, Unsigned(key), Unsigned(iv), static_cast<int>(direction)) &&
        EVP_CIPHER_CTX_set_padding(aes.get(), !customPadding) &&
        EVP_CipherUpdate(aes.get(), out, &bodySize, Unsigned(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(aes.get(), out + bodySize, &tailSize);
    if (!isDone) {
        // The error queue belongs to the thread: a TLS link would take what is left there for its own failure.
        ERR_clear_error();
        throw std::runtime_error("The length or the padding is wrong");
    }
    return output.first(bodySize + tailSize);
}

// Fills up to a whole block: 20 bytes get 12 zeros. The outer remainder keeps 32 bytes from
// getting 16 more.
QByteArray PadByte(QByteArray bytes) {
    return bytes.append((kBlockSize - bytes.size() % kBlockSize) % kBlockSize, '\0');
}

QString OpenEnvelope(const QByteArray& cipherBytes, bool customPadding) {
    QByteArray envelope = RunAes(Direction::Decipher, cipherBytes, customPadding);
    while (customPadding && envelope.endsWith('\0')) envelope.chop(1);
    // Only three parts with a matching check code count. Anything else gives the empty text
    // without an exception, so Decrypt does not try again.
    const QStringList parts = QString::fromUtf8(envelope).split(s_strDelimiter);
    return parts.size() == 3 && parts[2] == s_strCheckCode && !parts[1].isEmpty() ? parts[1] : QString("");
}

}  // namespace

// The mask is the digest's 32 hex characters, not the given text itself.
void YUtil::InitXOR(const QString& cryptXOR) { s_strCryptXOR = GetStringMD5(cryptXOR); }

QString YUtil::XORCrypt(const QByteArray& data, int size) {
    assert(!s_strCryptXOR.isEmpty());
    QString text;
    for (const char byte : data.left(size)) {
        // The length so far is the index of the current byte, so byte 32 starts the mask again at
        // its first character. The cast keeps a byte such as 0xE9 at 233, where a signed char
        // would be extended with one bits.
        text += QChar(s_strCryptXOR[text.size() % s_strCryptXOR.size()].unicode() ^ static_cast<uchar>(byte));
    }
    return text;
}

void YUtil::InitCryptKey(const QString& key, const QString& iv) {
    s_strCryptKey = key;
    s_strCryptIV = iv;
}

void YUtil::InitCryptData(const QString& delimiter, const QString& checkCode) {
    s_strDelimiter = delimiter;
    s_strCheckCode = checkCode;
}

QString YUtil::Encrypt(const QString& s, bool customPadding) {
    // The token comes first, so its variation reaches the later blocks through CBC chaining.
    // OpenEnvelope drops it.
    const QString token = Base2String(36, Random::Range(0, std::numeric_limits<int>::max()));
    const QByteArray envelope = (token + s_strDelimiter + s + s_strDelimiter + s_strCheckCode).toUtf8();
    return RunAes(Direction::Encipher, customPadding ? PadByte(envelope) : envelope, customPadding).toBase64();
}

QString YUtil::Decrypt(const QString& s, bool customPadding) {
    const auto cipherBytes = FromBase64(s);
    if (!cipherBytes) {
        // This may be a plain reply behind some stray output, and a reply may hold a login key.
        LogError("Failed to decrypt Base64: " + s.section('{', 0, 0));
        return "";
    }
    try {
        // A null text passes as Base64 for no bytes, so it is turned away here.
        if (s.isNull()) throw std::runtime_error("There is no text");
        return OpenEnvelope(*cipherBytes, customPadding);
    } catch (const std::runtime_error& failure) {
        // A zero-filled setting normally fails the PKCS #7 check, so it gets a second attempt
        // without one. That call passes true and cannot recurse further.
        if (!customPadding) return Decrypt(s, true);
        LogError("Failed to decrypt " + s + " >> " + failure.what());
        return "";
    }
}
