#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>

/// Keeps the order of members and tells 2 from 2.0.
using Json = nlohmann::ordered_json;

/// Lets a QString be stored in a Json.
inline void to_json(Json& json, const QString& text) { json = text.toStdString(); }

/// None when `text` is not JSON; `error`, if given, then says why.
std::optional<Json> ParseJson(const QString& text, QString* error = nullptr);
/// Compact text, on one line.
QString JsonText(const Json& json);

/// Lenient readers: whatever a value turns out to be, they give an answer. An absent member reads like JSON null.
namespace Extensions {

/// JSON null when `object` is no object or has no such member.
const Json& Member(const Json& object, std::string_view key);

/// No text (a null QString) for null, objects and arrays. `decimals` writes a fraction in fixed-point form.
QString SafeString(const Json& value, std::optional<int> decimals = {});
/// Every text but "0" and "false" is true; a number with a fraction is false.
bool SafeBool(const Json& value);
/// 0 for a number with a fraction; a larger integer gives its low 32 bits.
int SafeInt(const Json& value);
qint64 SafeLong(const Json& value);

inline QString SafeString(const Json& object, std::string_view key) { return SafeString(Member(object, key)); }
inline bool SafeBool(const Json& object, std::string_view key) { return SafeBool(Member(object, key)); }
inline int SafeInt(const Json& object, std::string_view key) { return SafeInt(Member(object, key)); }
inline qint64 SafeLong(const Json& object, std::string_view key) { return SafeLong(Member(object, key)); }

/// Like SafeString, but the empty text in place of no text.
inline QString StringOrEmpty(const Json& object, std::string_view key) {
    const QString text = SafeString(object, key);
    return text.isNull() ? "" : text;
}

}  // namespace Extensions
