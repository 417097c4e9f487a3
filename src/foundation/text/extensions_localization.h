#pragma once

#include "engine/core/format.h"

class Label;
class Picture;

/// Binds texts and pictures to table entries, after which they follow the language by themselves.
namespace ExtensionsLocalization {

/// Starts a localized text reference: "langkey:Key" for the default table, or "langkey:Table:Key".
inline constexpr QStringView kReferencePrefix = u"langkey:";

/// An entry of the default string table.
void SetLocalizedString(Label* text, const QString& key, const FormatArgs& args = {});
void SetLocalizedString(Label* text, const QString& table, const QString& key, const FormatArgs& args = {});
void SetLocalizedImage(Picture* image, const QString& table, const QString& key);

/// Binds `text` to the entry that `value` refers to. Any other string is shown as it is, and `args` are ignored.
void SetTextOrReference(Label* text, const QString& value, const FormatArgs& args = {});

}  // namespace ExtensionsLocalization
