#include "engine/device/preferences.h"

#include <QSettings>

#include "engine/core/folders.h"
#include "engine/engine.h"

namespace {

QSettings& File() {
    static QPointer<QSettings> file;
    if (!file) file = new QSettings(Folders::Data() + "/Preferences.ini", QSettings::IniFormat, &Engine::Instance());
    return *file;
}

}  // namespace

bool Preferences::HasKey(const QString& key) { return File().contains(key); }

int Preferences::GetInt(const QString& key, int def) {
    bool isNumber = false;
    const int value = File().value(key).toInt(&isNumber);
    return isNumber ? value : def;
}

QString Preferences::GetString(const QString& key, const QString& def) { return File().value(key, def).toString(); }

void Preferences::SetInt(const QString& key, int value) { File().setValue(key, value); }

void Preferences::SetString(const QString& key, const QString& value) { File().setValue(key, value); }

void Preferences::DeleteKey(const QString& key) { File().remove(key); }

bool Preferences::Save() {
    File().sync();
    const bool isSaved = File().status() != QSettings::AccessError;
    if (!isSaved) qWarning("Can't write %s", qUtf8Printable(File().fileName()));
    return isSaved;
}
