#pragma once

#include "foundation/config/json.h"

/// A packaged JSON object of texts, read by key.
class TextTable {
public:
    TextTable() = default;
    explicit TextTable(Json json) : m_Json(std::move(json)) {}

    /// None when there is no such asset. An asset that holds no JSON object gives an empty table.
    static std::optional<TextTable> Load(const QString& assetPath);

    bool Has(const QString& key) const { return m_Json.contains(key.toStdString()); }
    /// The empty text for a missing key; no text when the value is null, an object or an array.
    QString Get(const QString& key) const;

private:
    Json m_Json;
};
