#include "engine/device/preferences.h"

#include <sys/stat.h>

#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>

#include "engine/core/folders.h"
#include "engine/engine.h"

namespace {

/// Why the file, or the lock file that each write makes beside it for a moment, can't be used, or nothing. Both are
/// opened by name, so each must be a plain file of the user's own; the lock file is also read when one is left over.
std::optional<StartRefusal> Refusal(const QString& path) {
    FileFlaw flaw;
    const auto refusal = [&] { return StartRefusal{StartRefusal::Subject::Settings, Folders::Data(), flaw}; };
    if (!Folders::MakePrivate(path, true, flaw)) return refusal();
    const QString lock = path + ".lock";
    struct stat facts{};
    if (lstat(QFile::encodeName(lock).constData(), &facts) == 0 && !Folders::MakePrivate(lock, false, flaw)) {
        return refusal();
    }
    return std::nullopt;
}

/// The file keeps the mode that it is made with. Each write also makes a lock file beside it for a moment, with the
/// mode that the umask leaves, so writes are made under a umask that keeps that one private too. Another thread that
/// makes a file in that moment only makes it more private.
class PrivateSettings : public QSettings {
public:
    explicit PrivateSettings(const QString& path)
        : QSettings(UsablePath(path), QSettings::IniFormat, &Engine::Instance()), isKept(fileName() == path) {}
    ~PrivateSettings() override { Sync(); }

    void Sync() {
        const PrivateMask mask;
        sync();
    }

    /// Whether the changes reach the data folder.
    const bool isKept;

protected:
    /// Where the changes of the last moments are written.
    bool event(QEvent* event) override {
        const PrivateMask mask;
        return QSettings::event(event);
    }

private:
    /// The file itself, or, where it can't be used, a file of this run only, so that nothing is read from it or
    /// written through it.
    static QString UsablePath(const QString& path) {
        static const QTemporaryDir standIn;
        // Where no data folder is in use, as when the start was refused, there is none to read or write.
        if (Folders::Data().isEmpty()) return standIn.filePath("Preferences.ini");
        const std::optional<StartRefusal> why = Refusal(path);
        if (!why) return path;
        qWarning("Preferences are not kept: %s", qUtf8Printable(why->Line()));
        return standIn.filePath("Preferences.ini");
    }

    struct PrivateMask {
        PrivateMask() : before(umask(S_IRWXG | S_IRWXO)) {}
        PrivateMask(const PrivateMask&) = delete;
        PrivateMask& operator=(const PrivateMask&) = delete;
        ~PrivateMask() { umask(before); }
        mode_t before;
    };
};

QString Path() { return Folders::Data() + "/Preferences.ini"; }

PrivateSettings& File() {
    static QPointer<PrivateSettings> file;
    if (!file) file = new PrivateSettings(Path());
    return *file;
}

}  // namespace

bool Preferences::CanKeep(StartRefusal& why) {
    const std::optional<StartRefusal> refusal = Refusal(Path());
    if (refusal) why = *refusal;
    return !refusal;
}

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
    const bool isSaved = File().isKept && File().status() != QSettings::AccessError;
    if (!isSaved) qWarning("Can't write %s", qUtf8Printable(File().fileName()));
    return isSaved;
}
