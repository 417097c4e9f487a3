#include "engine/core/start_refusal.h"

#include <QFileInfo>

namespace {

using Why = RefusalTelling::Why;
using Way = RefusalTelling::Way;
using Subject = StartRefusal::Subject;

Why WhyOf(const FileFlaw& flaw) {
    using Kind = FileFlaw::Kind;
    switch (flaw.kind) {
        case Kind::Link: return Why::Link;
        case Kind::ForeignLink: return Why::ForeignLink;
        case Kind::DanglingLink: return Why::DanglingLink;
        case Kind::NotPlainFile: return Why::NotPlainFile;
        case Kind::NotFolder: return Why::NotFolder;
        case Kind::NotSocket: return Why::NotSocket;
        case Kind::OtherUsers: return Why::OtherUsers;
        case Kind::GroupCanWrite: return Why::GroupCanWrite;
        case Kind::UserCanWrite: return Why::UserCanWrite;
        case Kind::AllCanWrite: return Why::AllCanWrite;
        case Kind::OwnerLacks:
            // A file that its owner can't read: the program may not use it, and the command says what to give back.
            if ((flaw.lacks & S_IRUSR) != 0) return Why::NoPermission;
            return (flaw.lacks & S_IWUSR) == 0   ? Why::CantBeEntered
                   : (flaw.lacks & S_IXUSR) == 0 ? Why::CantBeWritten
                                                 : Why::CantBeWrittenOrEntered;
        case Kind::System: break;
    }
    switch (ClassOf(flaw.error)) {
        case ErrorClass::NoSpace: return Why::NoSpace;
        case ErrorClass::NoPermission: return Why::NoPermission;
        case ErrorClass::ReadOnlyDevice: return Why::ReadOnlyDevice;
        case ErrorClass::NotFolder: return Why::NotFolder;
        case ErrorClass::IsFolder: return Why::NotPlainFile;
        case ErrorClass::Other: break;
    }
    return Why::System;
}

/// Where another place is all that is left to the user.
constexpr char kElsewhere[] = "choose another folder with --data-dir";

QString WayInWords(const RefusalTelling& told) {
    switch (told.way) {
        case Way::Command: return QString("; use %1, or %2").arg(told.what, kElsewhere);
        case Way::DataDir: return QString("; ") + kElsewhere;
        case Way::FreeSpace: return QString("; free some space, or ") + kElsewhere;
        case Way::MoveAside: return QString("; move it aside, or ") + kElsewhere;
        case Way::MoveAsideAndRestart:
            return QString("; move it aside and close the copy that runs, then start the game again, or ") + kElsewhere;
        case Way::MissingFolder:
            return QString("; connect the drive that holds %1 or make that folder, or %2").arg(told.what, kElsewhere);
        case Way::Wait: return "; close the other copy, or wait until it ends, then start the game again";
        case Way::Again: return QString("; start the game again, or ") + kElsewhere;
        case Way::Configuration: return "; correct the file, or start the game without --config";
    }
    return {};
}

}  // namespace

RefusalTelling StartRefusal::Told() const {
    RefusalTelling told;
    const auto only = [&](Why why, const QString& path, Way way) {
        FileFlaw named = flaw;
        named.path = path;
        told.causes = {{why, named}};
        told.way = way;
        return told;
    };
    switch (subject) {
        case Subject::NameNotUtf8: return only(Why::NotUtf8, folder, Way::DataDir);
        case Subject::EmptyPath: return only(Why::EmptyPath, {}, Way::DataDir);
        case Subject::NoAnswer: return only(Why::NoAnswer, folder, Way::Wait);
        case Subject::Configuration: return only(Why::Configuration, flaw.path, Way::Configuration);
        case Subject::ForeignListener: told.causes = {{Why::ForeignListener, flaw}}; break;
        default: told.causes = {{WhyOf(flaw), flaw}};
    }
    for (const FileFlaw& other : more) told.causes += {WhyOf(other), other};
    const bool isFolder =
        subject == Subject::DataFolder || subject == Subject::FolderAbove || subject == Subject::NewFolder;
    QList<FileFlaw> flaws{flaw};
    flaws += more;
    const QString command = MendingCommand(flaws);
    if (subject == Subject::Locking) {
        told.way = Way::Again;
    } else if (flaw.kind == FileFlaw::Kind::DanglingLink) {
        told.way = Way::MissingFolder;
        told.what = flaw.target;
    } else if (!command.isEmpty()) {
        told.way = Way::Command;
        told.what = command;
    } else if (flaw.IsNoSpace()) {
        told.way = Way::FreeSpace;
    } else if (isFolder) {
        told.way = Way::DataDir;
    } else {
        // Something else stands where the lock, the settings or the socket belongs. The copy that holds the lock
        // listens only on the socket that it made as it started, so that one must start again.
        told.way = subject == Subject::Socket ? Way::MoveAsideAndRestart : Way::MoveAside;
        told.what = flaw.path;
    }
    return told;
}

QString StartRefusal::Line() const {
    const RefusalTelling told = Told();
    // The first cause is told of what the line names before it, and each further one names its own file.
    const QString first = subject == Subject::FolderAbove ? flaw.path + " above it"
                          : subject == Subject::Socket    ? flaw.path
                                                          : QString("it");
    QStringList causes;
    for (const auto& [why, cause] : told.causes) causes += cause.InWords(causes.isEmpty() ? first : cause.path);
    const QString why = causes.join(", and ");
    const QString data = flaw.path.isEmpty() ? folder : QFileInfo(flaw.path).path();
    const QString way = WayInWords(told);
    switch (subject) {
        case Subject::DataFolder:
        case Subject::FolderAbove: return QString("can't use the data folder %1: %2").arg(folder, why) + way;
        case Subject::NewFolder: return QString("can't make the data folder %1: %2").arg(folder, why) + way;
        case Subject::NameNotUtf8:
            return QString("can't use the data folder %1: its name is not UTF-8").arg(folder) + way;
        case Subject::EmptyPath: return "the data folder's path is empty" + way;
        case Subject::Lock: return QString("can't use %1 as the data folder's lock: %2").arg(flaw.path, why) + way;
        case Subject::Locking: return QString("can't lock %1, the data folder's lock: %2").arg(flaw.path, why) + way;
        case Subject::Settings: return QString("can't use %1 for the settings: %2").arg(flaw.path, why) + way;
        case Subject::SocketInTheWay:
            return QString("can't use %1 as the data folder's socket: %2").arg(flaw.path, why) + way;
        case Subject::Socket:
            return QString("a copy of the game runs on the data folder %1, but can't be reached: %2").arg(data, why) +
                   way;
        case Subject::ForeignListener: return QString("another user's program listens on %1").arg(flaw.path) + way;
        case Subject::NoAnswer:
            return QString("another copy of the game runs on the data folder %1, and does not answer").arg(folder) +
                   way;
        case Subject::Configuration: return detail + way;
    }
    return {};
}
