/*
 * Hands labels and pictures a table and key to stay bound to, rather than a finished text or
 * image. The label functions all meet in the overload that takes a table, except that a string
 * without the reference prefix is set directly.
 */
#include "foundation/text/extensions_localization.h"

#include "engine/view/label.h"
#include "engine/view/picture.h"
#include "foundation/config/lib_config.h"

void ExtensionsLocalization::SetLocalizedString(Label* text, const QString& key, const FormatArgs& args) {
    SetLocalizedString(text, YLibConfig::g_LocalizedStringTable, key, args);
}

void ExtensionsLocalization::SetLocalizedString(Label* text, const QString& table, const QString& key,
                                                const FormatArgs& args) {
    text->SetLocalized({table, key}, args);
}

void ExtensionsLocalization::SetLocalizedImage(Picture* image, const QString& table, const QString& key) {
    image->SetLocalized({table, key});
}

void ExtensionsLocalization::SetTextOrReference(Label* text, const QString& value, const FormatArgs& args) {
    if (!value.startsWith(kReferencePrefix)) return text->SetText(value);

    const QStringList pieces = value.mid(kReferencePrefix.size()).split(':');
    // "langkey:Title" leaves one piece, a key of the default table. "langkey:Shop:Title" leaves
    // two, the table first.
    if (pieces.size() == 1) {
        SetLocalizedString(text, pieces[0], args);
    } else {
        SetLocalizedString(text, pieces[0], pieces[1], args);
    }
}
