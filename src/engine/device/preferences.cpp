#include "engine/device/preferences.h"

#include <sys/stat.h>

#include <QEvent>
#include <QSettings>

#include "engine/core/folders.h"
#include "engine/engine.h"

namespace {

/// The file keeps the mode that it is made with. Each write also makes a lock file beside it for a moment, with the
/// mode that the umask leaves, so writes are made under a umask that keeps that one private too. Another thread that
/// makes a file in that moment only makes it more private.
class PrivateSettings : public QSettings {
public:
    explicit PrivateSettings(const QString& path)
        : QSettings(MadePrivate(path), QSettings::IniFormat, &Engine::Instance()) {}
    ~PrivateSettings() override { Sync(); }

    void Sync() {
        const PrivateMask mask;
        sync();
    }

protected:
    /// Where the changes of the last moments are written.
    bool event(QEvent* event) override {
        const PrivateMask mask;
        return QSettings::event(event);
    }

private:
    static const QString& MadePrivate(const QString& path) {
        Folders::MakePrivate(path);
        return path;
    }

    struct PrivateMask {
        PrivateMask() : before(umask(S_IRWXG | S_IRWXO)) {}
        PrivateMask(const PrivateMask&) = delete;
        PrivateMask& operator=(const PrivateMask&) = delete;
        ~PrivateMask() { umask(before); }
        mode_t before;
    };
};

PrivateSettings& File() {
    static QPointer<PrivateSettings> file;
    if (!file) file = new PrivateSettings(Folders::Data() + "/Preferences.ini");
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
    File().Sync();
    const bool isSaved = File().status() != QSettings::AccessError;
    if (!isSaved) qWarning("Can't write %s", qUtf8Printable(File().fileName()));
    return isSaved;
}
