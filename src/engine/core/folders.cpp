#include "engine/core/folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QList>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>

namespace {

QString s_Data;

/// Exactly the user's, as the umask may take away more than it should.
constexpr mode_t kPrivateFolder = S_IRWXU;
constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;
/// As many links as the system follows on one path.
constexpr int kMostLinks = 40;
constexpr mode_t kOthersBits = S_IRWXG | S_IRWXO;
/// How often the start looks again at a path where something comes in the way of a folder that it makes.
constexpr int kMostAttempts = 3;

/// Called before each folder that the start makes, where a test has set it.
std::function<void(const QString&)> s_BeforeMaking;

using Subject = StartRefusal::Subject;

/// Whether a file can be made there, which is all that a folder in use must allow. Otherwise the reason is in errno.
bool CanWrite(const QByteArray& folder) {
    QByteArray probe = folder + "/.probe-XXXXXX";
    const int file = mkostemp(probe.data(), O_CLOEXEC);
    if (file < 0) return false;
    close(file);
    unlink(probe.constData());
    return true;
}

QByteArray Below(const QByteArray& folder, const QByteArray& part) {
    return folder == "/" ? "/" + part : folder + '/' + part;
}

StartRefusal Alone(Subject subject, const FileFlaw& flaw) { return {subject, {}, flaw}; }

/// What a folder on the way is to the program.
enum class Role {
    /// One that it passes through.
    Passed,
    /// The data folder, which it writes in.
    DataFolder,
    /// The folder that it makes the missing ones in.
    MadeIn,
    /// One that it can't enter, so that nothing below can be seen.
    Closed,
};

/// A path followed from the root folder one name at a time, each folder opened without following a link and held
/// open, so that what is judged is what is then used: a name that someone changes meanwhile changes nothing of it.
/// A link is followed only once it is judged, and a folder is made only in a folder that is open and judged.
class Walk {
public:
    explicit Walk(const QByteArray& name) : m_Name(name) {}
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    ~Walk() {
        for (const Folder& folder : m_Seen) close(folder.descriptor);
    }

    /// Follows the path as far as it exists, making nothing. The refusal where a link on the way can't be followed,
    /// or the path can't be.
    std::optional<StartRefusal> Follow();
    /// Why the folders that were followed can't hold the data, or nothing.
    std::optional<StartRefusal> Judged() const;
    /// Makes what is missing, each in the one above it. Where something else has come in the way meanwhile, nothing
    /// more is made and `isInTheWay` is set: the path must then be followed and judged again.
    std::optional<StartRefusal> MakeMissing(bool& isInTheWay);
    /// The data folder by its own path, once it is there.
    QByteArray Reached() const { return m_Seen[m_Trail.last()].path; }

private:
    struct Folder {
        int descriptor = -1;
        /// By its own path, with no link in it.
        QByteArray path;
        struct stat facts{};
        Role role = Role::Passed;
    };
    /// A name of the path or of a link's target, and the link whose target it is part of (by its place in
    /// m_Links), or -1.
    struct Step {
        QByteArray part;
        qsizetype link = -1;
    };

    /// Keeps the open folder `descriptor` as the next on the way; one that was seen already is seen once. False, with
    /// the reason in errno and the descriptor closed, where it cannot be looked at.
    bool Enter(int descriptor, const QByteArray& path);
    /// Puts the target of the link `link`, open at `descriptor`, in front of what is ahead.
    std::optional<StartRefusal> Splice(const QByteArray& link, int descriptor);

    QByteArray m_Name;
    /// Each folder once, in the order in which it was reached.
    QList<Folder> m_Seen;
    /// From the root folder to where the walk is, by their places in m_Seen.
    QList<qsizetype> m_Trail;
    /// Each link followed, and where it leads.
    QList<std::pair<QByteArray, QByteArray>> m_Links;
    QList<Step> m_Ahead;
    /// What is still to be made, below the end of the trail.
    QList<QByteArray> m_Missing;
};

bool Walk::Enter(int descriptor, const QByteArray& path) {
    struct stat facts{};
    if (fstat(descriptor, &facts) != 0) {
        const int reason = errno;
        close(descriptor);
        errno = reason;
        return false;
    }
    const auto same = std::ranges::find_if(m_Seen, [&](const Folder& folder) {
        return folder.path == path && folder.facts.st_dev == facts.st_dev && folder.facts.st_ino == facts.st_ino;
    });
    if (same != m_Seen.end()) {
        close(descriptor);
        m_Trail += same - m_Seen.begin();
    } else {
        m_Seen += Folder{descriptor, path, facts};
        m_Trail += m_Seen.size() - 1;
    }
    return true;
}

std::optional<StartRefusal> Walk::Follow() {
    const int root = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (root < 0 || !Enter(root, "/")) return Alone(Subject::FolderAbove, FileFlaw::OfError(errno, "/"));
    for (const QByteArray& part : m_Name.split('/')) m_Ahead += Step{part};
    while (!m_Ahead.isEmpty()) {
        const auto [part, link] = m_Ahead.takeFirst();
        if (part.isEmpty() || part == ".") continue;
        if (part == "..") {
            if (m_Trail.size() > 1) m_Trail.removeLast();
            continue;
        }
        const Folder& here = m_Seen[m_Trail.last()];
        const QByteArray next = Below(here.path, part);
        const int descriptor = openat(here.descriptor, part.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0 && errno == ENOENT && link >= 0) {
            // What the user sees by the link's name is not mistaken for the folder that is missing.
            return Alone(Subject::FolderAbove, {.kind = FileFlaw::Kind::DanglingLink,
                                                .path = QFile::decodeName(m_Links[link].first),
                                                .target = QDir::cleanPath(QFile::decodeName(m_Links[link].second))});
        }
        if (descriptor < 0 && errno == ENOENT) {
            // The rest is of the path itself, as each link's target comes before it.
            m_Missing += part;
            for (const Step& step : std::as_const(m_Ahead)) {
                if (!step.part.isEmpty() && step.part != ".") m_Missing += step.part;
            }
            m_Seen[m_Trail.last()].role = Role::MadeIn;
            return std::nullopt;
        }
        if (descriptor < 0 && errno == EACCES) {
            m_Seen[m_Trail.last()].role = Role::Closed;
            return std::nullopt;
        }
        if (descriptor < 0) return Alone(Subject::DataFolder, FileFlaw::OfError(errno, QFile::decodeName(next)));
        struct stat facts{};
        if (fstat(descriptor, &facts) != 0) {
            close(descriptor);
            return Alone(Subject::DataFolder, FileFlaw::OfError(errno, QFile::decodeName(next)));
        }
        if (S_ISLNK(facts.st_mode)) {
            // Whoever owns it may make it lead anywhere.
            if (facts.st_uid != geteuid() && facts.st_uid != 0) {
                close(descriptor);
                return Alone(Subject::FolderAbove,
                             {.kind = FileFlaw::Kind::ForeignLink, .path = QFile::decodeName(next)});
            }
            if (std::optional<StartRefusal> refusal = Splice(next, descriptor)) return refusal;
            continue;
        }
        if (!S_ISDIR(facts.st_mode)) {
            close(descriptor);
            const bool isLast =
                std::ranges::all_of(m_Ahead, [](const Step& step) { return step.part.isEmpty() || step.part == "."; });
            if (isLast) return Alone(Subject::DataFolder, FileFlaw::OfError(ENOTDIR, QFile::decodeName(next)));
            return Alone(Subject::NewFolder, FileFlaw::OfError(ENOTDIR, QFile::decodeName(m_Name)));
        }
        if (!Enter(descriptor, next))
            return Alone(Subject::DataFolder, FileFlaw::OfError(errno, QFile::decodeName(next)));
    }
    m_Seen[m_Trail.last()].role = Role::DataFolder;
    return std::nullopt;
}

/// The link is read by its descriptor, so that it is the one whose owner was judged.
std::optional<StartRefusal> Walk::Splice(const QByteArray& link, int descriptor) {
    QByteArray target(PATH_MAX, '\0');
    const ssize_t size = m_Links.size() < kMostLinks ? readlinkat(descriptor, "", target.data(), target.size()) : -1;
    const int reason = m_Links.size() < kMostLinks ? errno : ELOOP;
    close(descriptor);
    if (size <= 0) return Alone(Subject::DataFolder, FileFlaw::OfError(reason, QFile::decodeName(m_Name)));
    target.truncate(size);
    const bool isAbsolute = target.startsWith('/');
    m_Links += {link, isAbsolute ? target : Below(m_Seen[m_Trail.last()].path, target)};
    if (isAbsolute) m_Trail.resize(1);
    QList<Step> steps;
    for (const QByteArray& part : target.split('/')) steps += Step{part, m_Links.size() - 1};
    m_Ahead = steps + m_Ahead;
    return std::nullopt;
}

/// A user who could write in the data folder could plant a link or a socket there before the program makes it; one
/// who could write in a folder on the way, or owns one, could move the data folder aside and put one of their own in
/// its place. A folder that the program writes in must be on a device that can be written and let its owner write
/// and enter, the superuser too, as what its owner closed stays closed; one that it passes through must let the user
/// enter, which the system asks of all but the superuser. Every folder is looked at, so that one command can put
/// right all that the user can: then the refusal names them all. Where the user can't put one right, it is named
/// alone, as another folder is then the only way.
std::optional<StartRefusal> Walk::Judged() const {
    std::optional<StartRefusal> found;
    const auto add = [&](Subject subject, const FileFlaw& flaw) {
        if (!found) {
            found = Alone(subject, flaw);
        } else {
            found->more += flaw;
        }
    };
    for (const Folder& folder : m_Seen) {
        const bool isTheData = folder.role == Role::DataFolder;
        const bool isWrittenIn = isTheData || folder.role == Role::MadeIn;
        const Subject subject = isTheData ? Subject::DataFolder : Subject::FolderAbove;
        const QString path = QFile::decodeName(folder.path);
        struct statvfs device{};
        const bool isReadOnly = fstatvfs(folder.descriptor, &device) == 0 && (device.f_flag & ST_RDONLY) != 0;
        // No change of mode can help there.
        if (isWrittenIn && isReadOnly) return Alone(subject, FileFlaw::OfError(EROFS, path));
        // Nor can the user change the mode of a folder above there, which then only another folder helps.
        const auto asFound = [&](std::optional<FileFlaw> flaw) {
            if (flaw && isReadOnly) flaw->isOwn = false;
            return flaw;
        };
        const std::optional<FileFlaw> flaw =
            asFound(Judge(folder.facts, isTheData ? FileUse::Folder : FileUse::FolderAbove, path, folder.descriptor));
        if (flaw && flaw->Mending().isEmpty()) return Alone(subject, *flaw);
        if (flaw) add(subject, *flaw);
        const mode_t needs = isWrittenIn ? S_IWUSR | S_IXUSR : geteuid() != 0 ? S_IXUSR : 0;
        if (const std::optional<FileFlaw> closed = asFound(OwnerLacks(folder.facts, needs, path))) {
            if (closed->Mending().isEmpty()) return Alone(subject, *closed);
            add(subject, *closed);
            // Nothing below can be seen until it is opened.
            if ((closed->lacks & S_IXUSR) != 0 && geteuid() != 0) return found;
        } else if (folder.role == Role::Closed) {
            // Not by a mode that the user can give back.
            return Alone(Subject::FolderAbove, FileFlaw::OfError(EACCES, path));
        }
    }
    return found;
}

std::optional<StartRefusal> Walk::MakeMissing(bool& isInTheWay) {
    const auto failed = [&] { return Alone(Subject::NewFolder, FileFlaw::OfError(errno, QFile::decodeName(m_Name))); };
    for (const QByteArray& part : std::as_const(m_Missing)) {
        const Folder& here = m_Seen[m_Trail.last()];
        const QByteArray next = Below(here.path, part);
        if (s_BeforeMaking) s_BeforeMaking(QFile::decodeName(next));
        // Made where it was looked for, in the folder that was judged, whatever its name leads to by now.
        if (mkdirat(here.descriptor, part.constData(), kPrivateFolder) != 0) {
            isInTheWay = errno == EEXIST;
            return isInTheWay ? std::nullopt : std::optional(failed());
        }
        const int descriptor = openat(here.descriptor, part.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat facts{};
        // Only the user can have put something else there since, in a folder that no one else can change.
        if (descriptor < 0 || fstat(descriptor, &facts) != 0 || facts.st_uid != geteuid()) {
            if (descriptor >= 0) close(descriptor);
            isInTheWay = true;
            return std::nullopt;
        }
        // The umask may have taken away more than it should. The descriptor names the folder, not a path to it.
        const QByteArray opened = "/proc/self/fd/" + QByteArray::number(descriptor);
        if (chmod(opened.constData(), kPrivateFolder) != 0) {
            const std::optional<StartRefusal> refusal = failed();
            close(descriptor);
            return refusal;
        }
        if (!Enter(descriptor, next)) return failed();
    }
    return std::nullopt;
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
    const auto refuse = [&](const StartRefusal& found) {
        refusal = found;
        refusal.folder = path;
        return false;
    };
    if (path.isEmpty()) return refuse({Subject::EmptyPath});
    // Bytes that are no UTF-8 are read as this character, and would name another folder than the one given.
    if (path.contains(QChar::ReplacementCharacter)) return refuse({Subject::NameNotUtf8});
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    const QByteArray name = QFile::encodeName(absolute);
    // Something that comes in the way of a folder being made, which another start of the user's may have made too,
    // is looked at as if it had been there from the start.
    for (int attempt = 0;; ++attempt) {
        Walk walk(name);
        if (const auto found = walk.Follow()) return refuse(*found);
        if (const auto found = walk.Judged()) return refuse(*found);
        bool isInTheWay = false;
        if (const auto found = walk.MakeMissing(isInTheWay)) return refuse(*found);
        if (isInTheWay && attempt < kMostAttempts) continue;
        if (isInTheWay) return refuse(Alone(Subject::NewFolder, FileFlaw::OfError(EEXIST, absolute)));
        const QByteArray reached = walk.Reached();
        // Its modes let the user write in it, so what refuses it is not the user's to change.
        if (!CanWrite(reached))
            return refuse(Alone(Subject::DataFolder, FileFlaw::OfError(errno, QFile::decodeName(reached))));
        s_Data = QFile::decodeName(reached);
        return true;
    }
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

void Folders::ForTests::SetBeforeMaking(std::function<void(const QString&)> hook) { s_BeforeMaking = std::move(hook); }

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
