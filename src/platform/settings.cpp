/*
 * Stores settings of every type as encrypted text in YProfile. The setters all go through
 * SetString, while the typed getters share GetParsed, which decrypts before it parses.
 */
#include "platform/settings.h"

#include "foundation/store/profile.h"
#include "foundation/util/cipher.h"
#include "foundation/util/numbers.h"
#include "foundation/util/saturate.h"

namespace {

template <class T>
T GetParsed(const QString& key, T def, T (*parse)(const QString&)) {
    const QString stored = YProfile::GetString(key, "");
    if (stored.isEmpty()) return def;
    const QString text = YUtil::Decrypt(stored, true);
    if (!text.isEmpty()) return parse(text);
    // A value that decrypts to nothing is removed, so later reads find the key missing and go
    // straight to the default.
    YProfile::RemoveKey(key);
    return def;
}

}  // namespace

bool UMO::GetBool(const QString& key, bool def) { return GetParsed(key, def, YUtil::StrToB); }

int UMO::GetInt(const QString& key, int def) { return GetParsed(key, def, YUtil::StrToI); }

qint64 UMO::GetInt64(const QString& key, qint64 def) { return GetParsed(key, def, YUtil::StrToL); }

QString UMO::GetString(const QString& key, const QString& def) {
    const QString stored = YProfile::GetString(key, "");
    // The default applies only when nothing is stored; otherwise the result of Decrypt is returned
    // as it is, and the key stays.
    return stored.isEmpty() ? def : YUtil::Decrypt(stored, false);
}

void UMO::SetBool(const QString& key, bool val) { SetString(key, val ? "1" : "0"); }

void UMO::SetInt(const QString& key, int val) { SetString(key, QString::number(val)); }

// The sum is made in 64 bits, so 2147483000 plus 1000 does not wrap before Saturate brings it back
// to an int.
void UMO::AddInt(const QString& key, int amount) { SetInt(key, YUtil::Saturate(qint64{GetInt(key)} + amount)); }

void UMO::SetInt64(const QString& key, qint64 val) { SetString(key, QString::number(val)); }

void UMO::SetString(const QString& key, const QString& val) { YProfile::SetString(key, YUtil::Encrypt(val, true)); }

void UMO::RemoveKey(const QString& key) { YProfile::RemoveKey(key); }
