#include "engine/core/folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>

namespace {

QString s_Data;

/// Exactly the user's, as the umask may take away more than it should.
constexpr mode_t kPrivateFolder = S_IRWXU;
constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;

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

}  // namespace

QString Folders::DefaultData() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/darkchess";
}

bool Folders::UseData(const QString& path, QString& error) {
    if (path.isEmpty()) {
        error = "the data folder's path is empty";
        return false;
    }
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    const QByteArray name = QFile::encodeName(absolute);
    if (!MakeFolders(name)) {
        error = Failure("make", path);
        return false;
    }
    if (!CanWrite(name)) {
        error = Failure("use", path);
        return false;
    }
    s_Data = QDir(absolute).canonicalPath();
    return true;
}

bool Folders::UseData(const QString& path) {
    QString error;
    return UseData(path, error);
}

QString Folders::Data() { return s_Data; }

QString Folders::Cache() {
    const QString cache = s_Data + "/cache";
    if (!s_Data.isEmpty()) MakeFolder(QFile::encodeName(cache));
    return cache;
}

QString Folders::StreamingAssets() { return ":/assets/pages"; }

int Folders::OpenPrivate(const QString& path, bool create, QString& why) {
    // Not through a link, which someone else may have planted in a shared folder, and not held up by a pipe.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | (create ? O_CREAT : 0);
    const int file = open(QFile::encodeName(path).constData(), flags, kPrivateFile);
    if (file < 0) {
        why = errno == ELOOP ? "it is a symbolic link" : qt_error_string(errno);
        return -1;
    }
    struct stat facts{};
    if (fstat(file, &facts) != 0) {
        why = qt_error_string(errno);
    } else if (!S_ISREG(facts.st_mode)) {
        why = "it is not a plain file";
    } else if (facts.st_uid != geteuid()) {
        why = "it belongs to another user";
    } else if ((facts.st_mode & ALLPERMS) != kPrivateFile && fchmod(file, kPrivateFile) != 0) {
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
