/*
 * Reads the secrets from the configuration, checks their form and hands them to the cipher and the
 * signing key. LoadDeploymentKeys runs LoadCipher first, then checks the link's values, and sets
 * g_strHttpKey last. The first bad value ends the work, so one failure is logged per call, and
 * whatever was initialized before it stays set.
 */
#include "platform/deployment.h"

#include <utility>

#include "foundation/config/config.h"
#include "foundation/util/cipher.h"
#include "foundation/util/log.h"
#include "foundation/util/numbers.h"
#include "platform/state/addresses.h"

namespace {

constexpr int kBlockSize = 16;
constexpr int kDelimiterSize = 3;
constexpr int kWrapSize = 7;
constexpr int kSecretSize = 11;

bool IsHex(const QString& key, int size) {
    const QByteArray bytes = Config::GetBytes(key);
    // Writing the bytes back as hex and comparing catches text that was decoded only in part.
    // toHex gives lower case, hence toLower.
    return bytes.size() == size && Config::Get(key).toLower() == bytes.toHex();
}

bool Is32BitNumber(const QString& key) {
    const auto number = YUtil::ParseLong(Config::Get(key));
    // Accepts -2147483648 to 4294967295, so a 32-bit value may be written signed or unsigned.
    return number && (std::in_range<qint32>(*number) || std::in_range<quint32>(*number));
}

QString Unmasked(const QString& key, int size) {
    // A malformed value becomes an empty text, which then fails the caller's check.
    return IsHex(key, size) ? YUtil::XORCrypt(Config::GetBytes(key), size) : QString();
}

/// Up to and including the last "/"; empty when there is none.
QString FolderOf(const QString& key) {
    const QString address = Config::Get(key);
    return address.left(address.lastIndexOf('/') + 1);
}

/// The values are secrets, so the log gets only the key.
bool Check(const QString& key, bool isWellFormed) {
    if (!isWellFormed) YUtil::LogError("The configuration value \"" + key + "\" is missing or has the wrong form");
    return isWellFormed;
}

bool CheckLinkKeys() {
    return Check("link_multiplier", Is32BitNumber("link_multiplier")) &&
           Check("link_addend", Is32BitNumber("link_addend")) && Check("link_wrap", IsHex("link_wrap", kWrapSize)) &&
           Check("link_secret", Config::Get("link_secret").size() == kSecretSize);
}

bool LoadCipher() {
    const QString author = Config::Get("author");
    if (!Check("author", !author.isEmpty())) return false;
    // This has to precede the Unmasked calls below, since XORCrypt works with what is set here.
    YUtil::InitXOR(author);

    // The cipher takes the UTF-8 bytes of these texts, and a character above 127 makes two.
    const QString key = Unmasked("crypt_key", kBlockSize);
    const QString iv = Unmasked("crypt_iv", kBlockSize);
    const qsizetype keySize = key.toUtf8().size();
    // The length is that of the unmasked text: 16 characters, eight of them above 127, make 24
    // bytes and pass.
    if (!Check("crypt_key", keySize == 16 || keySize == 24 || keySize == 32)) return false;
    if (!Check("crypt_iv", iv.toUtf8().size() == kBlockSize)) return false;
    YUtil::InitCryptKey(key, iv);

    const QString checkCode = FolderOf("url_playstore");
    const QString delimiter = Unmasked("crypt_delimiter", kDelimiterSize);
    if (!Check("url_playstore", !checkCode.isEmpty()) || !Check("crypt_delimiter", !delimiter.isEmpty())) return false;
    YUtil::InitCryptData(delimiter, checkCode);
    return true;
}

}  // namespace

bool LoadDeploymentKeys() {
    if (!LoadCipher() || !CheckLinkKeys()) return false;
    Global::g_strHttpKey = FolderOf("url_appstore");
    return Check("url_appstore", !Global::g_strHttpKey.isEmpty());
}
