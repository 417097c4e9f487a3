#pragma once

#include <QCryptographicHash>
#include <QString>

/// Digests of a text's UTF-8 bytes, in lower-case hex.
namespace YUtil {

inline QString GetStringMD5(const QString& s) {
    return QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Md5).toHex();
}

inline QString GetSHA256(const QString& s) {
    return QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Sha256).toHex();
}

}  // namespace YUtil
