#include "foundation/store/store_fault.h"

#include <sqlite3.h>

#include <cerrno>

namespace {

using Cause = StoreFault::Cause;

/// The store's cause for what an error number says, in the one sorting of error numbers.
std::optional<Cause> CauseOf(int systemError) {
    switch (ClassOf(systemError)) {
        case ErrorClass::NoSpace: return Cause::NoSpace;
        case ErrorClass::NoPermission:
        case ErrorClass::ReadOnlyDevice: return Cause::NoPermission;
        case ErrorClass::IsFolder: return Cause::NotPlainFile;
        case ErrorClass::NotFolder:
        case ErrorClass::Other: break;
    }
    return std::nullopt;
}

StoreFault OfSystem(int systemError, const QString& file, const QString& otherwise) {
    if (const std::optional<Cause> known = CauseOf(systemError); systemError != 0 && known) {
        return StoreFault{*known, file, {}};
    }
    return StoreFault{Cause::System, file, systemError != 0 ? qt_error_string(systemError) : otherwise};
}

}  // namespace

std::optional<StoreFault> StoreFault::FromSQLite(int code, int systemError, const QString& file) {
    switch (code & 0xff) {
        case SQLITE_FULL: return StoreFault{Cause::NoSpace, file, {}};
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return StoreFault{Cause::Damaged, file, {}};
        case SQLITE_READONLY:
        case SQLITE_PERM: return StoreFault{Cause::NoPermission, file, {}};
        // A failure to read or write the files: the system knows better what went wrong.
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN: break;
        // Another program holds the file, or the machine is short of memory.
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_PROTOCOL: return StoreFault{Cause::System, file, sqlite3_errstr(code)};
        default: return std::nullopt;
    }
    return OfSystem(systemError, file, sqlite3_errstr(code));
}

StoreFault StoreFault::FromFlaw(const FileFlaw& flaw) {
    using Kind = FileFlaw::Kind;
    switch (flaw.kind) {
        case Kind::Link: return {Cause::SymbolicLink, flaw.path, {}};
        case Kind::NotPlainFile:
        case Kind::NotFolder:
        case Kind::NotSocket: return {Cause::NotPlainFile, flaw.path, {}};
        case Kind::OtherUsers: return {Cause::OtherUsers, flaw.path, {}};
        case Kind::OwnerLacks:
            return {(flaw.lacks & S_IRUSR) != 0 ? Cause::Unreadable : Cause::ReadOnly, flaw.path, {}};
        case Kind::System: return OfSystem(flaw.error, flaw.path, flaw.InWords());
        // A file of the data folder is never judged by who can write in it, nor found on the way to it.
        case Kind::ForeignLink:
        case Kind::DanglingLink:
        case Kind::GroupCanWrite:
        case Kind::UserCanWrite:
        case Kind::AllCanWrite: break;
    }
    return {Cause::System, flaw.path, flaw.InWords()};
}

QString StoreFault::Reason() const {
    switch (cause) {
        case Cause::NoSpace: return "no space is left on the device";
        case Cause::Damaged: return "the file is damaged or is not a store of this game";
        case Cause::NoPermission: return "there is no permission to use the file";
        case Cause::ReadOnly: return "it can't be written";
        case Cause::Unreadable: return "it can't be read";
        case Cause::Moved: return "the file has been moved or removed since it was opened";
        // In the words of the data folder's own check, without the owner's name, which the fault does not keep.
        case Cause::SymbolicLink: return FileFlaw{.kind = FileFlaw::Kind::Link}.InWords();
        case Cause::NotPlainFile: return FileFlaw{.kind = FileFlaw::Kind::NotPlainFile}.InWords();
        case Cause::OtherUsers: return "it belongs to another user";
        case Cause::PathTooLong:
            return QString("the data folder's path is longer than the store allows (%1 bytes)").arg(detail);
        case Cause::NoFolder: return "there is no data folder";
        case Cause::System: break;
    }
    return detail;
}

StoreFault::WayOut StoreFault::Remedy() const {
    using Step = WayOut::Step;
    switch (cause) {
        case Cause::NoSpace: return {Step::FreeSpace, {}};
        case Cause::PathTooLong: return {Step::ShorterPath, {}};
        case Cause::ReadOnly: return {Step::RunCommand, "chmod u+w " + ShellWord(file)};
        // The store is written as well as read, so both are given back at once.
        case Cause::Unreadable: return {Step::RunCommand, "chmod u+rw " + ShellWord(file)};
        default: return {Step::SeeToTheFile, {}};
    }
}

QString StoreFault::Line() const {
    const WayOut wayOut = Remedy();
    const QString line = QString("can't open the store %1: %2; ").arg(file, Reason());
    switch (wayOut.step) {
        case WayOut::Step::RunCommand: return line + "use " + wayOut.command;
        case WayOut::Step::FreeSpace: return line + "free some space, then start the game again";
        case WayOut::Step::ShorterPath: return line + "choose a folder with a shorter path with --data-dir";
        case WayOut::Step::SeeToTheFile: break;
    }
    return line + "it is left as it is: rescue it or move it aside, then start the game again";
}
