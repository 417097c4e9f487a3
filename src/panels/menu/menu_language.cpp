/*
 * Shows the current language in a dropdown, opens it and passes on a choice that differs from the
 * language in use.
 */
#include "panels/menu/menu_language.h"

#include "engine/controls/dropdown.h"
#include "platform/state/language.h"

REGISTER_QML_TYPE(MenuLanguage);

void MenuLanguage::Start() {
    auto* dropdown = qobject_cast<Dropdown*>(View());
    // Set before connecting, so this first value does not reach the handler.
    dropdown->SetValue(static_cast<int>(Global::g_Language));
    connect(dropdown, &Dropdown::ValueChanged, this, [](int value) {
        const auto language = static_cast<ObLanguage>(value);
        if (language != Global::g_Language) Global::ChangeLanguage(language);
    });
    dropdown->Show();
}
