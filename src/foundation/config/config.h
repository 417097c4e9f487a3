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
/// Lays the JSON object of texts in a file over the packaged text, or nothing of it when it can't, and then `error`
/// says why in one line. A key that the packaged text lacks is left out, and `warning` names it. Needs the assets.
[[nodiscard]] bool OverrideFromFile(const QString& path, QString& error, QString& warning);

}  // namespace Config
