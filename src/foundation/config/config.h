#pragma once

#include <QByteArray>
#include <QString>

/// The deployment's settings: the packaged text assets/config/Config.json, with the operator's values laid over it.
namespace Config {

/// The empty text for a key that is not configured.
QString Get(const QString& key);
/// A value that is written in hex.
QByteArray GetBytes(const QString& key);

/// Lays one value over the packaged text.
void Override(const QString& key, const QString& value);
/// Lays the JSON object in a file over the packaged text. When it can't, `error` says why in one line.
[[nodiscard]] bool OverrideFromFile(const QString& path, QString& error);

}  // namespace Config
