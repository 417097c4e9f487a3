/*
 * Answers each setting from two layers: a hash of overrides, asked first, and the packaged table,
 * which is loaded on first use and then kept. A configuration file is read in two steps, first
 * into a checked list and then into the hash, so a file that is turned down changes nothing.
 */
#include "foundation/config/config.h"

#include <QFile>
#include <QHash>

#include "foundation/config/text_table.h"

namespace {

// An entry here wins even when its value is empty, because Get asks whether the key is present and
// not what it holds.
QHash<QString, QString> s_Overrides;

const TextTable& Packaged() {
    // A missing asset leaves the empty table for the rest of the run, and every key then counts as
    // unknown to OverrideFromFile.
    static const TextTable json = TextTable::Load("config/Config.json").value_or(TextTable());
    return json;
}

QString KindOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a truth value";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return "a text";
        // Signed, unsigned and fractional numbers all end here; parsed JSON has no further kinds.
        default: return "a number";
    }
}

/// None when the file holds no JSON object, and then `error` says why.
std::optional<Json> ReadObject(const QString& path, QString& error) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QFile::ReadOnly)) {
        error = "can't read the configuration file " + path;
        return std::nullopt;
    }
    QString syntax;
    std::optional<Json> json = ParseJson(QString::fromUtf8(file.readAll()), &syntax);
    if (!json) {
        error = "the configuration file " + path + " is not JSON: " + syntax;
    } else if (!json->is_object()) {
        error = "the configuration file " + path + " holds " + KindOf(*json) + ", not a JSON object";
        json.reset();
    }
    return json;
}

}  // namespace

QString Config::Get(const QString& key) { return s_Overrides.contains(key) ? s_Overrides[key] : Packaged().Get(key); }

// fromHex skips characters that are not hex digits, so "0a 1F" gives two bytes; a key that is not
// configured gives an empty array.
QByteArray Config::GetBytes(const QString& key) { return QByteArray::fromHex(Get(key).toLatin1()); }

void Config::Override(const QString& key, const QString& value) { s_Overrides.insert(key, value); }

bool Config::OverrideFromFile(const QString& path, QString& error, QString& warning) {
    const std::optional<Json> json = ReadObject(path, error);
    if (!json) return false;

    QList<std::pair<QString, QString>> values;
    QStringList unknown;
    for (const auto& [name, value] : json->items()) {
        const QString key = QString::fromStdString(name);
        // Tested before the type: an unknown key that holds a number only adds to the warning,
        // while a known key that holds one fails the whole file.
        if (!Packaged().Has(key)) {
            unknown += '"' + key + '"';
        } else if (value.is_string()) {
            values.emplace_back(key, Extensions::SafeString(value));
        } else {
            error = "the configuration file " + path + " gives \"" + key + "\" " + KindOf(value) + ", not a text";
            return false;
        }
    }
    // Reached only once every member has been checked, which keeps the overrides all or nothing.
    for (const auto& [key, value] : values) Override(key, value);
    if (!unknown.isEmpty())
        warning = "the configuration file " + path + " has unknown keys, which are ignored: " + unknown.join(", ");
    return true;
}
