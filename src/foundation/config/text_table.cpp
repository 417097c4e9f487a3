/*
 * Reads a JSON asset into a table and looks texts up in it by key.
 */
#include "foundation/config/text_table.h"

#include "engine/assets/assets.h"

std::optional<TextTable> TextTable::Load(const QString& assetPath) {
    const auto bytes = Assets::Read(assetPath);
    if (!bytes) return std::nullopt;
    // Text that fails to parse becomes JSON null, in which Has finds no key.
    return TextTable(ParseJson(QString::fromUtf8(*bytes)).value_or(Json()));
}

QString TextTable::Get(const QString& key) const {
    return Has(key) ? Extensions::SafeString(m_Json, key.toStdString()) : QString("");
}
