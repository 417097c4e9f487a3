#include "engine/device/preferences.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>

#include <utility>

#include "engine/core/folders.h"
#include "engine/engine.h"

namespace {

/// Why what stands at `path` can't be used, judged before it is opened, or nothing. A file of the user's own that its
/// owner may not read is told as such, as the superuser could open it all the same: moved aside, it would take the
/// settings with it, where giving the right back keeps them.
std::optional<FileFlaw> Flaw(const QString& path) {
    struct stat facts{};
    if (lstat(QFile::encodeName(path).constData(), &facts) != 0) return std::nullopt;
    if (std::optional<FileFlaw> flaw = Judge(facts, FileUse::PlainFile, path)) return flaw;
    return OwnerLacks(facts, S_IRUSR, path);
}

/// Why the file, or the lock file that each write makes beside it for a moment, can't be used, or nothing. Both are
/// opened by name, so each must be a plain file of the user's own; the lock file is also read when one is left over.
std::optional<StartRefusal> Refusal(const QString& path) {
    FileFlaw flaw;
    const auto refusal = [&] { return StartRefusal{StartRefusal::Subject::Settings, Folders::Data(), flaw}; };
    const QString lock = path + ".lock";
    for (const QString& file : {path, lock}) {
        if (const std::optional<FileFlaw> found = Flaw(file)) {
            flaw = *found;
            return refusal();
        }
    }
    if (!Folders::MakePrivate(path, true, flaw)) return refusal();
    struct stat facts{};
    if (lstat(QFile::encodeName(lock).constData(), &facts) == 0 && !Folders::MakePrivate(lock, false, flaw)) {
        return refusal();
    }
    return std::nullopt;
}

/// The user's file, or the file of this run that stands in for it.
struct Where {
    QString file;
    /// Why the user's file can't be written, where `file` was given what it holds.
    std::optional<FileFlaw> unwritable;
};

std::function<void(const FileFlaw&)> s_OnRefusal;

/// The file keeps the mode that it is made with. Each write also makes a lock file beside it for a moment, with the
/// mode that the umask leaves, so writes are made under a umask that keeps that one private too. Another thread that
/// makes a file in that moment only makes it more private.
class PrivateSettings : public QSettings {
public:
    explicit PrivateSettings(const QString& path) : PrivateSettings(path, Locate(path)) {}
    ~PrivateSettings() override { Sync(); }

    void Sync() {
        const PrivateMask mask;
        sync();
    }

    /// A change has been made to what is read; where it can't be kept, that is told the first time.
    void Changed() {
        if (!unwritable || std::exchange(isToldReadOnly, true)) return;
        qWarning("Preferences.ini can only be read, and changes last until the program ends: use %s",
                 qUtf8Printable(MendingCommand({*unwritable})));
        if (s_OnRefusal) s_OnRefusal(*unwritable);
    }

    /// Whether the changes reach the data folder.
    const bool isKept;
    const std::optional<FileFlaw> unwritable;

    /// A file of this run only, that stands in for the user's.
    static QString StandIn() {
        static const QTemporaryDir folder;
        return folder.filePath("Preferences.ini");
    }

    /// The stand-in for the user's file that `flaw` says can no longer be written, given all that `kept` holds.
    PrivateSettings(const PrivateSettings& kept, const FileFlaw& flaw)
        : PrivateSettings(kept.fileName(), Where{StandIn(), flaw}) {
        // What the file held at the start of the run is not read again.
        clear();
        for (const QString& key : kept.allKeys()) setValue(key, kept.value(key));
    }

protected:
    /// Where the changes of the last moments are written.
    bool event(QEvent* event) override {
        const PrivateMask mask;
        return QSettings::event(event);
    }

private:
    PrivateSettings(const QString& path, const Where& where)
        : QSettings(where.file, QSettings::IniFormat, &Engine::Instance()),
          isKept(where.file == path),
          unwritable(where.unwritable) {}

    /// The file itself, or, where it can't be used, a file of this run only, so that nothing is read from it or
    /// written through it. Where the user has made it read-only, the stand-in is given what it holds: the superuser
    /// could write it all the same.
    static Where Locate(const QString& path) {
        const QString elsewhere = StandIn();
        // Where no data folder is in use, as when the start was refused, there is none to read or write.
        if (Folders::Data().isEmpty()) return {elsewhere, {}};
        if (const std::optional<StartRefusal> why = Refusal(path)) {
            qWarning("Preferences are not kept: %s", qUtf8Printable(why->Line()));
            return {elsewhere, {}};
        }
        FileFlaw flaw;
        const int file = Folders::OpenPrivate(path, false, flaw);
        struct stat facts{};
        std::optional<FileFlaw> unwritable;
        if (file >= 0 && fstat(file, &facts) == 0) unwritable = OwnerLacks(facts, S_IWUSR, path);
        if (!unwritable) {
            if (file >= 0) close(file);
            return {path, {}};
        }
        QFile original, copy(elsewhere);
        const bool isCopied = original.open(file, QFile::ReadOnly, QFile::AutoCloseHandle) &&
                              copy.open(QFile::WriteOnly | QFile::Truncate) && copy.write(original.readAll()) >= 0;
        if (!isCopied) qWarning("Preferences are not read: %s can't be copied", qUtf8Printable(path));
        return {elsewhere, unwritable};
    }

    struct PrivateMask {
        PrivateMask() : before(umask(S_IRWXG | S_IRWXO)) {}
        PrivateMask(const PrivateMask&) = delete;
        PrivateMask& operator=(const PrivateMask&) = delete;
        ~PrivateMask() { umask(before); }
        mode_t before;
    };

    bool isToldReadOnly = false;
};

QString Path() { return Folders::Data() + "/Preferences.ini"; }

QPointer<PrivateSettings> s_File;

PrivateSettings& File() {
    if (!s_File) s_File = new PrivateSettings(Path());
    return *s_File;
}

/// The file, where the user may have made it read-only since it was opened: from then on it is read no more and written
/// no more, and a file of this run is given what it holds, as where it was read-only from the start. Each change is
/// written as it is made, so none is left to be written once the user has closed it.
PrivateSettings& FileAsItIs() {
    PrivateSettings& file = File();
    struct stat facts{};
    if (!file.isKept || lstat(QFile::encodeName(file.fileName()).constData(), &facts) != 0) return file;
    const std::optional<FileFlaw> flaw = OwnerLacks(facts, S_IRUSR | S_IWUSR, file.fileName());
    if (!flaw || (flaw->lacks & S_IWUSR) == 0) return file;
    const QPointer<PrivateSettings> standIn = new PrivateSettings(file, *flaw);
    delete s_File;
    s_File = standIn;
    return *s_File;
}

/// Sets the key to `value`, or removes it where there is none.
void Change(const QString& key, const std::optional<QVariant>& value) {
    PrivateSettings& file = FileAsItIs();
    const bool isChange =
        value ? !file.contains(key) || file.value(key).toString() != value->toString() : file.contains(key);
    if (!isChange) return;
    value ? file.setValue(key, *value) : file.remove(key);
    file.Changed();
    if (file.isKept) file.Sync();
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

void Preferences::SetInt(const QString& key, int value) { Change(key, value); }

void Preferences::SetString(const QString& key, const QString& value) { Change(key, value); }

void Preferences::DeleteKey(const QString& key) { Change(key, std::nullopt); }

void Preferences::RefusedChanges(std::function<void(const FileFlaw&)> handler) { s_OnRefusal = std::move(handler); }

bool Preferences::Save() {
    FileAsItIs().Sync();
    const bool isSaved = File().isKept && File().status() != QSettings::AccessError;
    const QString name = File().unwritable ? File().unwritable->path : File().fileName();
    if (!isSaved) qWarning("Can't write %s", qUtf8Printable(name));
    return isSaved;
}
