#include "engine/core/folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QList>

namespace {

QString s_Data;

/// Exactly the user's, as the umask may take away more than it should.
constexpr mode_t kPrivateFolder = S_IRWXU;
constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;
constexpr mode_t kOthersBits = S_IRWXG | S_IRWXO;
constexpr mode_t kWritableByOthers = S_IWGRP | S_IWOTH;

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

/// Whether a file can be made there, which is all that a folder in use must allow.
bool CanWrite(const QByteArray& folder) {
    QByteArray probe = folder + "/.probe-XXXXXX";
    const int file = mkostemp(probe.data(), O_CLOEXEC);
    if (file < 0) return false;
    close(file);
    unlink(probe.constData());
    return true;
}

QString Failure(const QString& what, const QString& path) {
    return QString("can't %1 the data folder %2: %3").arg(what, path, qt_error_string(errno));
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

/// The longest leading part of `path` that exists, resolved; empty when none can be.
QByteArray ExistingPart(QByteArray path) {
    for (;;) {
        if (QByteArray resolved = Resolved(path); !resolved.isEmpty()) return resolved;
        if (errno != ENOENT || path == "/") return {};
        const qsizetype slash = path.lastIndexOf('/');
        path = slash > 0 ? path.left(slash) : QByteArray("/");
    }
}

/// Why the folder at `name`, a resolved path, can't hold the data, or nothing. A user who could write in it could
/// plant a link or a socket there before the program makes it; one who could write in a folder above, or owns one,
/// could move the data folder aside and put one of their own in its place. A sticky folder such as /tmp lets others
/// remove only what is theirs, so it may be above the data folder, if it is the system's or the user's.
QString Refusal(const QByteArray& name, bool isDataFolder) {
    QList<QByteArray> folders{"/"};
    for (qsizetype end = name.indexOf('/', 1); end > 0; end = name.indexOf('/', end + 1)) folders += name.left(end);
    if (name != "/") folders += name;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QByteArray& folder = folders[i];
        const bool isTheData = isDataFolder && i == folders.size() - 1;
        const QString which = isTheData ? QString("it") : QFile::decodeName(folder) + " above it";
        struct stat facts{};
        if (lstat(folder.constData(), &facts) != 0) return qt_error_string(errno);
        if (!S_ISDIR(facts.st_mode)) return isTheData ? qt_error_string(ENOTDIR) : which + " is not a folder";
        if (facts.st_uid != geteuid() && (isTheData || facts.st_uid != 0)) return which + " belongs to another user";
        if ((facts.st_mode & kWritableByOthers) != 0 && (isTheData || (facts.st_mode & S_ISVTX) == 0)) {
            return QString("other users can write in %1 (its mode is %2)")
                .arg(which)
                .arg(facts.st_mode & 07777, 4, 8, QChar('0'));
        }
    }
    return {};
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

bool Folders::UseData(const QString& path, QString& error) {
    if (path.isEmpty()) {
        error = "the data folder's path is empty";
        return false;
    }
    // Bytes that are no UTF-8 are read as this character, and would name another folder than the one given.
    if (path.contains(QChar::ReplacementCharacter)) {
        error = QString("can't use the data folder %1: its name is not UTF-8").arg(path);
        return false;
    }
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    const QByteArray name = QFile::encodeName(absolute);
    const auto refuse = [&](const QString& why) {
        error = QString("can't use the data folder %1: %2").arg(path, why);
        return false;
    };
    // What exists of it is looked at before anything is made there, and all of it again once it is made, as it is
    // only then that it can be told apart from a folder that someone else made at that moment.
    if (const QByteArray existing = ExistingPart(name); !existing.isEmpty()) {
        const bool isWhole = !Resolved(name).isEmpty();
        if (const QString why = Refusal(existing, isWhole); !why.isEmpty()) return refuse(why);
    }
    if (!MakeFolders(name)) {
        error = Failure("make", path);
        return false;
    }
    const QByteArray resolved = Resolved(name);
    if (resolved.isEmpty()) {
        error = Failure("use", path);
        return false;
    }
    if (const QString why = Refusal(resolved, true); !why.isEmpty()) return refuse(why);
    if (!CanWrite(resolved)) {
        error = Failure("use", path);
        return false;
    }
    s_Data = QFile::decodeName(resolved);
    return true;
}

bool Folders::UseData(const QString& path) {
    QString error;
    return UseData(path, error);
}

QString Folders::Data() { return s_Data; }

QString Folders::Cache() {
    if (s_Data.isEmpty()) return {};
    const QString cache = s_Data + "/cache";
    const QByteArray name = QFile::encodeName(cache);
    if (mkdir(name.constData(), kPrivateFolder) == 0) chmod(name.constData(), kPrivateFolder);
    // What is written there is read again by the browser: it must not lead elsewhere, nor be open to others.
    struct stat facts{};
    QString why;
    if (lstat(name.constData(), &facts) != 0) {
        why = qt_error_string(errno);
    } else if (S_ISLNK(facts.st_mode)) {
        why = kIsALink;
    } else if (!S_ISDIR(facts.st_mode)) {
        why = "it is not a folder";
    } else if (facts.st_uid != geteuid()) {
        why = kIsAnotherUsers;
    } else if ((facts.st_mode & kWritableByOthers) != 0) {
        why = "other users can write in it";
    } else {
        return cache;
    }
    qWarning("The cache folder %s can't be used: %s", qUtf8Printable(cache), qUtf8Printable(why));
    return {};
}

QString Folders::StreamingAssets() { return ":/assets/pages"; }

int Folders::OpenPrivate(const QString& path, bool create, QString& why) {
    const QByteArray name = QFile::encodeName(path);
    // Not through a link, which someone else may have planted in a shared folder, and not held up by a pipe.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    // Made here, or found there: the one is given its mode, the other keeps what the user chose to allow.
    int file = create ? open(name.constData(), flags | O_CREAT | O_EXCL, kPrivateFile) : -1;
    const bool isMade = file >= 0;
    if (!isMade && (!create || errno == EEXIST)) file = open(name.constData(), flags);
    if (file < 0) {
        // A socket refuses to be opened at all.
        why = errno == ELOOP ? QString(kIsALink) : errno == ENXIO ? QString(kIsNoPlainFile) : qt_error_string(errno);
        return -1;
    }
    struct stat facts{};
    if (fstat(file, &facts) != 0) {
        why = qt_error_string(errno);
    } else if (!S_ISREG(facts.st_mode)) {
        why = kIsNoPlainFile;
    } else if (facts.st_uid != geteuid()) {
        why = kIsAnotherUsers;
    } else if (const mode_t mode = isMade ? kPrivateFile : facts.st_mode & ALLPERMS & ~kOthersBits;
               mode != (facts.st_mode & ALLPERMS) && fchmod(file, mode) != 0) {
        why = qt_error_string(errno);
    } else {
        return file;
    }
    close(file);
    return -1;
}

bool Folders::MakePrivate(const QString& path, bool create, QString& why) {
    const int file = OpenPrivate(path, create, why);
    if (file >= 0) close(file);
    return file >= 0;
}

bool Folders::MakePrivate(const QString& path, bool create) {
    QString why;
    return MakePrivate(path, create, why);
}
