#pragma once

#include <QByteArray>
#include <QString>

/// The envelope cipher of web-service values and stored settings: a random token, the value and a check code, joined
/// by a delimiter, under AES-CBC, in Base64.
namespace YUtil {

/// The set-up, in the order in which the start-up calls it.
void InitXOR(const QString& cryptXOR);
/// Unmasks `size` bytes of `data` with the text given to InitXOR. Shorter when `data` is.
QString XORCrypt(const QByteArray& data, int size);
void InitCryptKey(const QString& key, const QString& iv);
void InitCryptData(const QString& delimiter, const QString& checkCode);

/// `customPadding` is true for stored settings (zero fill) and false for the web service (PKCS #7).
/// Throws std::runtime_error when the key or the IV is unusable.
QString Encrypt(const QString& s, bool customPadding);
/// The empty text when `s` does not open. The web service's form also opens a stored setting.
QString Decrypt(const QString& s, bool customPadding);

}  // namespace YUtil
