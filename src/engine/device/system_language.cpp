#include "engine/device/system_language.h"

#include <QLocale>

namespace {

/// Such as "zh_TW", from the variables that a desktop sets, in their order of precedence.
QString LocaleName() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString name = qEnvironmentVariable(variable).section(':', 0, 0).section('.', 0, 0).section('@', 0, 0);
        if (!name.isEmpty()) return name;
    }
    return "C";
}

}  // namespace

QString SystemLanguage() {
    const QString name = LocaleName();
    const QLocale locale(name);
    if (locale.language() == QLocale::C) return "en";
    if (locale.language() != QLocale::Chinese) return QLocale::languageToCode(locale.language());
    // Qt takes a bare "zh" for simplified.
    return name != "zh" && locale.script() == QLocale::SimplifiedHanScript ? "zh-Hans" : "zh-Hant";
}
