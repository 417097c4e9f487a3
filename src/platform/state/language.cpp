#include "platform/state/language.h"

#include "engine/assets/localization.h"
#include "foundation/store/profile.h"

namespace {

const QString kLanguageKey = "Language";

void UseLanguage(ObLanguage language) {
    Global::g_Language = Language::Init(language, ObLanguage::CHT);
    // Last, because whoever hears of the new locale may read the language and its table.
    Localization::Instance().SelectLocale(Language::ObLang2SysLang(Global::g_Language));
}

}  // namespace

void Global::InitLanguage() {
    UseLanguage(static_cast<ObLanguage>(YProfile::GetInt(kLanguageKey, static_cast<int>(ObLanguage::SYS))));
}

void Global::ChangeLanguage(ObLanguage language) {
    if (language == g_Language) return;
    UseLanguage(language);
    YProfile::SetInt(kLanguageKey, static_cast<int>(language));
}
