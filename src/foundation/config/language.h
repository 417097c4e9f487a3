#pragma once

#include <QString>

/// The values are stored in the profile and sent to the web service. Any other value is treated as CHT.
enum class ObLanguage : int {
    SYS = -1,  ///< As an argument, the system's language; as a result, no table could be loaded.
    CHT = 0,
    CHS = 1,
    EN = 2,
    JA = 3,
    ES = 4,
};

/// The library's own texts, assets/Language/<table name>.json. The texts of the screens are Localization's.
namespace Language {

/// Loads the table of `language`, or else of `def`, and says which it was. SYS, with the current table kept, when
/// neither has one.
ObLanguage Init(ObLanguage language, ObLanguage def);
/// The empty text when there is no table or no such key.
QString Get(const QString& key);

/// The locale to give Localization::SelectLocale.
QString ObLang2SysLang(ObLanguage lang);
/// "zh_hant", "zh_hans", "en", "ja" or "es".
QString ObLang2Name(ObLanguage lang);

}  // namespace Language
