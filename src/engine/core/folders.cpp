#include "engine/core/folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QList>

#include <climits>
#include <optional>

namespace {

QString s_Data;

/// Exactly the user's, as the umask may take away more than it should.
constexpr mode_t kPrivateFolder = S_IRWXU;
constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;
/// As many links as the system follows on one path.
constexpr int kMostLinks = 40;
constexpr mode_t kOthersBits = S_IRWXG | S_IRWXO;

/// Makes `folder` when it is missing, private to the user. One that exists, or that someone else has just made, is
/// left as it is.
bool MakeFolder(const QByteArray& folder) {
    struct stat facts{};
    if (stat(folder.constData(), &facts) == 0) return true;
    if (mkdir(folder.constData(), kPrivateFolder) == 0) return chmod(folder.constData(), kPrivateFolder) == 0;
    return errno == EEXIST;
}

/// Each folder on the way that is missing; those that exist are only passed through.
bool MakeFolders(const QByteArray& path) {
    for (qsizetype end = path.indexOf('/', 1); end > 0; end = path.indexOf('/', end + 1)) {
        if (!MakeFolder(path.left(end))) return false;
    }
    return MakeFolder(path);
}

/// Whether a file can be made there, which is all that a folder in use must allow. Otherwise the reason is in errno.
bool CanWrite(const QByteArray& folder) {
    QByteArray probe = folder + "/.probe-XXXXXX";
    const int file = mkostemp(probe.data(), O_CLOEXEC);
    if (file < 0) return false;
    close(file);
    unlink(probe.constData());
    return true;
}

/// `path` as the system resolves it, or empty with the reason in errno.
QByteArray Resolved(const QByteArray& path) {
    char* resolved = realpath(path.constData(), nullptr);
    const int reason = errno;
    const QByteArray result(resolved);
    free(resolved);
    errno = reason;
    return result;
}

/// The longest leading part of `path` that exists and can be seen, resolved; empty when none can be.
struct Existing {
    QByteArray part;
    /// What lies below it can't be seen, as it can't be entered.
    bool isClosed = false;
};
Existing ExistingPart(QByteArray path) {
    bool isClosed = false;
    for (;;) {
        if (QByteArray resolved = Resolved(path); !resolved.isEmpty()) return {resolved, isClosed};
        if ((errno != ENOENT && errno != EACCES) || path == "/") return {};
        isClosed = errno == EACCES;
        const qsizetype slash = path.lastIndexOf('/');
        path = slash > 0 ? path.left(slash) : QByteArray("/");
    }
}

/// The first symbolic link on the way to the absolute `path`, each followed as the system does, that belongs to
/// neither the user nor the system: whoever owns it may make it lead anywhere; or else the first that leads to
/// nothing, so that what the user sees by its name is not mistaken for the folder that is missing. Nothing where the
/// way ends, in a missing folder of the path itself or in a loop, before such a link.
std::optional<FileFlaw> LinkAtFault(const QByteArray& path) {
    struct Step {
        QByteArray part;
        /// The link whose target it is part of, by its place in `links`, or -1 for a part of the path itself.
        qsizetype link = -1;
    };
    QList<Step> ahead;
    for (const QByteArray& part : path.split('/')) ahead += Step{part};
    QList<std::pair<QByteArray, QByteArray>> links;  // Each link followed, and where it leads.
    QByteArray reached;                              // Empty for the root folder.
    while (!ahead.isEmpty()) {
        const auto [part, link] = ahead.takeFirst();
        if (part.isEmpty() || part == ".") continue;
        if (part == "..") {
            reached.truncate(std::max<qsizetype>(reached.lastIndexOf('/'), 0));
            continue;
        }
        const QByteArray next = reached + '/' + part;
        struct stat facts{};
        if (lstat(next.constData(), &facts) != 0) {
            if (errno != ENOENT || link < 0) return std::nullopt;
            return FileFlaw{.kind = FileFlaw::Kind::DanglingLink,
                            .path = QFile::decodeName(links[link].first),
                            .target = QDir::cleanPath(QFile::decodeName(links[link].second))};
        }
        if (!S_ISLNK(facts.st_mode)) {
            reached = next;
            continue;
        }
        if (facts.st_uid != geteuid() && facts.st_uid != 0) {
            return FileFlaw{.kind = FileFlaw::Kind::ForeignLink, .path = QFile::decodeName(next)};
        }
        QByteArray target(PATH_MAX, '\0');
        const ssize_t size = readlink(next.constData(), target.data(), target.size());
        if (size <= 0 || links.size() >= kMostLinks) return std::nullopt;
        target.truncate(size);
        links += {next, target.startsWith('/') ? target : reached + '/' + target};
        if (target.startsWith('/')) reached.clear();
        QList<Step> steps;
        for (const QByteArray& inTarget : target.split('/')) steps += Step{inTarget, links.size() - 1};
        ahead = steps + ahead;
    }
    return std::nullopt;
}

/// What the last folder of a path that is judged is to the program.
enum class Last {
    /// The data folder, which it writes in.
    DataFolder,
    /// The folder that it makes the missing ones in.
    MadeIn,
    /// One that it can't enter, so that nothing below can be seen.
    Closed,
};

/// Why the folder at `name`, a resolved path, can't hold the data, or nothing. A user who could write in it could
/// plant a link or a socket there before the program makes it; one who could write in a folder above, or owns one,
/// could move the data folder aside and put one of their own in its place. A folder that the program writes in must
/// let its owner write and enter, the superuser too, as what its owner closed stays closed; one that it passes
/// through must let the user enter, which the system asks of all but the superuser. Every folder is looked at, so
/// that one command can put right all that the user can: then the refusal names them all. Where the user can't put
/// one right, it is named alone, as another folder is then the only way.
std::optional<StartRefusal> Refusal(const QByteArray& name, Last last) {
    QList<QByteArray> folders{"/"};
    for (qsizetype end = name.indexOf('/', 1); end > 0; end = name.indexOf('/', end + 1)) folders += name.left(end);
    if (name != "/") folders += name;
    std::optional<StartRefusal> found;
    const auto add = [&](StartRefusal::Subject subject, const FileFlaw& flaw) {
        if (!found) {
            found = StartRefusal{subject, {}, flaw};
        } else {
            found->more += flaw;
        }
    };
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QByteArray& folder = folders[i];
        const bool isLast = i == folders.size() - 1;
        const bool isTheData = last == Last::DataFolder && isLast;
        const auto subject = isTheData ? StartRefusal::Subject::DataFolder : StartRefusal::Subject::FolderAbove;
        const QString path = QFile::decodeName(folder);
        struct stat facts{};
        if (lstat(folder.constData(), &facts) != 0) {
            // The folder that holds it can't be entered, and isn't the user's to open.
            if (errno == EACCES && i > 0) {
                return StartRefusal{StartRefusal::Subject::FolderAbove,
                                    {},
                                    FileFlaw::OfError(EACCES, QFile::decodeName(folders[i - 1]))};
            }
            return StartRefusal{subject, {}, FileFlaw::OfError(errno, path)};
        }
        std::optional<FileFlaw> flaw = Judge(facts, isTheData ? FileUse::Folder : FileUse::FolderAbove, path);
        // The data folder's own name says which it is.
        if (flaw && isTheData && flaw->kind == FileFlaw::Kind::NotFolder) flaw = FileFlaw::OfError(ENOTDIR, path);
        if (flaw && flaw->Mending().isEmpty()) return StartRefusal{subject, {}, *flaw};
        if (flaw) add(subject, *flaw);
        const bool isWrittenIn = isLast && last != Last::Closed;
        const mode_t needs = isWrittenIn ? S_IWUSR | S_IXUSR : geteuid() != 0 ? S_IXUSR : 0;
        if (const std::optional<FileFlaw> closed = OwnerLacks(facts, needs, path)) {
            add(subject, *closed);
            // Nothing below can be seen until it is opened.
            if ((closed->lacks & S_IXUSR) != 0 && geteuid() != 0) return found;
        } else if (isLast && last == Last::Closed) {
            // Not by a mode that the user can give back.
            return StartRefusal{StartRefusal::Subject::FolderAbove, {}, FileFlaw::OfError(EACCES, path)};
        }
    }
    return found;
}

}  // namespace

QString Folders::DefaultData() {
    // As the base directory rules have it, a relative XDG_DATA_HOME counts as none. Without HOME the home is the one
    // that the system knows for the user, not the root folder.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(base)) {
        QString home = qEnvironmentVariable("HOME");
        if (const passwd* user = getpwuid(geteuid()); !QDir::isAbsolutePath(home) && user) {
            home = QFile::decodeName(user->pw_dir);
        }
        base = home + "/.local/share";
    }
    return QDir::cleanPath(base) + "/darkchess";
}

bool Folders::UseData(const QString& path, StartRefusal& refusal) {
    using Subject = StartRefusal::Subject;
    const auto refuse = [&](Subject subject, const FileFlaw& flaw = {}) {
        refusal = {subject, path, flaw};
        return false;
    };
    if (path.isEmpty()) return refuse(Subject::EmptyPath);
    // Bytes that are no UTF-8 are read as this character, and would name another folder than the one given.
    if (path.contains(QChar::ReplacementCharacter)) return refuse(Subject::NameNotUtf8);
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    const QByteArray name = QFile::encodeName(absolute);
    const auto refuseAs = [&](const StartRefusal& found) {
        refusal = found;
        refusal.folder = path;
        return false;
    };
    // What exists of it is looked at before anything is made there, and all of it again once it is made, as it is
    // only then that it can be told apart from a folder that someone else made at that moment.
    if (const std::optional<FileFlaw> link = LinkAtFault(name)) return refuse(Subject::FolderAbove, *link);
    if (const Existing existing = ExistingPart(name); !existing.part.isEmpty()) {
        const Last last = existing.isClosed ? Last::Closed : Resolved(name).isEmpty() ? Last::MadeIn : Last::DataFolder;
        if (const auto found = Refusal(existing.part, last)) return refuseAs(*found);
    }
    if (!MakeFolders(name)) return refuse(Subject::NewFolder, FileFlaw::OfError(errno, absolute));
    const QByteArray resolved = Resolved(name);
    if (resolved.isEmpty()) return refuse(Subject::DataFolder, FileFlaw::OfError(errno, absolute));
    if (const std::optional<FileFlaw> link = LinkAtFault(name)) return refuse(Subject::FolderAbove, *link);
    if (const auto found = Refusal(resolved, Last::DataFolder)) return refuseAs(*found);
    // Its modes let the user write in it, so what refuses it is not the user's to change.
    if (!CanWrite(resolved)) return refuse(Subject::DataFolder, FileFlaw::OfError(errno, QFile::decodeName(resolved)));
    s_Data = QFile::decodeName(resolved);
    return true;
}

bool Folders::UseData(const QString& path) {
    StartRefusal refusal;
    return UseData(path, refusal);
}

void Folders::UseNone() { s_Data.clear(); }

QString Folders::Data() { return s_Data; }

QString Folders::Cache() {
    if (s_Data.isEmpty()) return {};
    const QString cache = s_Data + "/cache";
    const QByteArray name = QFile::encodeName(cache);
    if (mkdir(name.constData(), kPrivateFolder) == 0) chmod(name.constData(), kPrivateFolder);
    // What is written there is read again by the browser: it must not lead elsewhere, nor be open to others.
    struct stat facts{};
    std::optional<FileFlaw> flaw =
        lstat(name.constData(), &facts) != 0 ? FileFlaw::OfError(errno, cache) : Judge(facts, FileUse::Folder, cache);
    if (!flaw) flaw = OwnerLacks(facts, S_IWUSR | S_IXUSR, cache);
    if (!flaw) return cache;
    qWarning("The cache folder %s can't be used: %s", qUtf8Printable(cache), qUtf8Printable(flaw->InWords()));
    return {};
}

QString Folders::StreamingAssets() { return ":/assets/pages"; }

int Folders::OpenPrivate(const QString& path, bool create, FileFlaw& flaw) {
    const QByteArray name = QFile::encodeName(path);
    // Not through a link, which someone else may have planted in a shared folder, and not held up by a pipe.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    // Made here, or found there: the one is given its mode, the other keeps what the user chose to allow.
    int file = create ? open(name.constData(), flags | O_CREAT | O_EXCL, kPrivateFile) : -1;
    const bool isMade = file >= 0;
    if (!isMade && (!create || errno == EEXIST)) file = open(name.constData(), flags);
    if (file < 0) {
        // A socket refuses to be opened at all.
        flaw = errno == ELOOP   ? FileFlaw{.kind = FileFlaw::Kind::Link, .path = path}
               : errno == ENXIO ? FileFlaw{.kind = FileFlaw::Kind::NotPlainFile, .path = path}
                                : FileFlaw::OfError(errno, path);
        return -1;
    }
    struct stat facts{};
    if (fstat(file, &facts) != 0) {
        flaw = FileFlaw::OfError(errno, path);
    } else if (const std::optional<FileFlaw> found = Judge(facts, FileUse::PlainFile, path)) {
        flaw = *found;
    } else if (const mode_t mode = isMade ? kPrivateFile : facts.st_mode & ALLPERMS & ~kOthersBits;
               mode != (facts.st_mode & ALLPERMS) && fchmod(file, mode) != 0) {
        flaw = FileFlaw::OfError(errno, path);
    } else {
        return file;
    }
    close(file);
    return -1;
}

bool Folders::MakePrivate(const QString& path, bool create, FileFlaw& flaw) {
    const int file = OpenPrivate(path, create, flaw);
    if (file >= 0) close(file);
    return file >= 0;
}

bool Folders::MakePrivate(const QString& path, bool create) {
    FileFlaw flaw;
    return MakePrivate(path, create, flaw);
}
