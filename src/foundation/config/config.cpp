#include "foundation/config/config.h"

#include <QFile>
#include <QHash>

#include "foundation/config/text_table.h"

namespace {

QHash<QString, QString> s_Overrides;

const TextTable& Packaged() {
    static const TextTable json = TextTable::Load("config/Config.json").value_or(TextTable());
    return json;
}

}  // namespace

QString Config::Get(const QString& key) { return s_Overrides.contains(key) ? s_Overrides[key] : Packaged().Get(key); }

QByteArray Config::GetBytes(const QString& key) { return QByteArray::fromHex(Get(key).toLatin1()); }

void Config::Override(const QString& key, const QString& value) { s_Overrides.insert(key, value); }

bool Config::OverrideFromFile(const QString& path, QString& error) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QFile::ReadOnly)) {
        error = "can't read the configuration file " + path;
        return false;
    }
    const auto json = ParseJson(QString::fromUtf8(file.readAll()));
    if (!json || !json->is_object()) {
        error = "the configuration file " + path + " is not a JSON object";
        return false;
    }
    for (const auto& [key, value] : json->items()) Override(QString::fromStdString(key), Extensions::SafeString(value));
    return true;
}
