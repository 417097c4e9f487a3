/*
 * Picks a language, loads its table from the assets and answers lookups from that one table. The
 * locale code is the root of all naming here: the system's language is matched against it, and the
 * asset's file name is derived from it.
 */
#include "foundation/config/language.h"

#include "engine/device/system_language.h"
#include "foundation/config/text_table.h"

namespace {

TextTable s_Table;

ObLanguage SystemLanguageOr(ObLanguage def) {
    using enum ObLanguage;
    const QString system = SystemLanguage();
    for (const ObLanguage language : {CHT, CHS, JA, EN, ES}) {
        // The match is exact, so a system locale in any other spelling falls through to `def`.
        if (Language::ObLang2SysLang(language) == system) return language;
    }
    return def;
}

}  // namespace

ObLanguage Language::Init(ObLanguage language, ObLanguage def) {
    if (language == ObLanguage::SYS) language = SystemLanguageOr(def);
    for (const ObLanguage candidate : {language, def}) {
        if (auto table = TextTable::Load("Language/" + ObLang2Name(candidate) + ".json")) {
            // Replaced only after a load has succeeded; until then Get answers from the previous
            // table.
            s_Table = std::move(*table);
            return candidate;
        }
    }
    return ObLanguage::SYS;
}

QString Language::Get(const QString& key) { return s_Table.Get(key); }

QString Language::ObLang2SysLang(ObLanguage lang) {
    switch (lang) {
        case ObLanguage::CHS: return "zh-Hans";
        case ObLanguage::EN: return "en";
        case ObLanguage::JA: return "ja";
        case ObLanguage::ES: return "es";
        default: return "zh-Hant";
    }
}

// CHS, for example, goes from "zh-Hans" to "zh_hans", so Init loads Language/zh_hans.json.
QString Language::ObLang2Name(ObLanguage lang) { return ObLang2SysLang(lang).toLower().replace('-', '_'); }
