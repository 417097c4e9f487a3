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

namespace {

StoreFault OfFlaw(const FileFlaw& flaw) {
    using Kind = FileFlaw::Kind;
    switch (flaw.kind) {
        case Kind::Link: return {Cause::SymbolicLink, flaw.path, {}};
        case Kind::NotPlainFile:
        case Kind::NotFolder:
        case Kind::NotSocket: return {Cause::NotPlainFile, flaw.path, {}};
        case Kind::OtherUsers: return {Cause::OtherUsers, flaw.path, {}};
        case Kind::OwnerLacks:
            return {(flaw.lacks & S_IRUSR) != 0 ? Cause::Unreadable : Cause::ReadOnly, flaw.path, {}};
        case Kind::ManyNames: return {Cause::ManyNames, flaw.path, {}};
        case Kind::System: return OfSystem(flaw.error, flaw.path, flaw.InWords());
        // A file of the data folder is never judged by who can write in it, nor found on the way to it.
        case Kind::ForeignLink:
        case Kind::DanglingLink:
        case Kind::GroupCanWrite:
        case Kind::UserCanWrite:
        case Kind::AllCanWrite:
        // Nor by what is told of the data folder as a whole.
        case Kind::NotUtf8:
        case Kind::EmptyPath:
        case Kind::ForeignListener:
        case Kind::NoAnswer:
        case Kind::Configuration: break;
    }
    return {Cause::System, flaw.path, flaw.InWords()};
}

}  // namespace

StoreFault StoreFault::FromFlaw(const FileFlaw& flaw) {
    StoreFault fault = OfFlaw(flaw);
    fault.flaw = flaw;
    return fault;
}

Telling StoreFault::Told(Cause cause) {
    switch (cause) {
        case Cause::NoSpace: return {"no space is left on the device", "StoreWhyNoSpace"};
        case Cause::Damaged: return {"the file is damaged or is not a store of this game", "StoreWhyDamaged"};
        case Cause::NoPermission: return {"there is no permission to use the file", "StoreWhyPermission"};
        case Cause::ReadOnly: return {"it can't be written", "StoreWhyReadOnly"};
        case Cause::Unreadable: return {"it can't be read", "StoreWhyUnreadable"};
        case Cause::Moved: return {"the file has been moved or removed since it was opened", "StoreWhyMoved"};
        case Cause::SymbolicLink: return {"it is a symbolic link", "StoreWhyLink"};
        case Cause::NotPlainFile: return {"it is not a plain file", "StoreWhyNotPlain"};
        case Cause::OtherUsers: return {"it belongs to another user", "StoreWhyOtherUser"};
        case Cause::ManyNames: return {"it has another name too, as a hard link", "StoreWhyManyNames"};
        case Cause::PathTooLong:
            return {"the data folder's path is longer than the store allows ({detail} bytes)", "StoreWhyPathTooLong"};
        case Cause::NoFolder: return {"there is no data folder", "StoreWhyNoFolder"};
        case Cause::System: return {"{detail}", "StoreWhySystem"};
    }
    return {"{detail}", "StoreWhySystem"};
}

StoreFault::WayTelling StoreFault::Told(WayOut::Step step) {
    using Step = WayOut::Step;
    switch (step) {
        case Step::RunCommand: return {"use {command}", "StoreAdviceCommand", "StoreAdviceGoOnCommand"};
        case Step::FreeSpace:
            return {"free some space, then start the game again", "StoreAdviceFreeSpace", "StoreAdviceSaveLater"};
        // A path too long for the store is found as it opens, and so is another name: never during play.
        case Step::ShorterPath:
            return {"choose a folder with a shorter path with --data-dir", "StoreAdviceShorterPath", "StoreAdviceGoOn"};
        case Step::MoveAside:
            return {"move it aside, then start the game again", "StoreAdviceMoveAside", "StoreAdviceGoOn"};
        case Step::SeeToTheFile:
            return {"it is left as it is: rescue it or move it aside, then start the game again", "StoreAdviceKept",
                    "StoreAdviceGoOn"};
    }
    return {"", "StoreAdviceKept", "StoreAdviceGoOn"};
}

QString StoreFault::Reason() const { return QString::fromUtf8(Told(cause).english).replace("{detail}", detail); }

StoreFault::WayOut StoreFault::Remedy() const {
    using Step = WayOut::Step;
    switch (cause) {
        case Cause::NoSpace: return {Step::FreeSpace, {}};
        case Cause::PathTooLong: return {Step::ShorterPath, {}};
        case Cause::ManyNames: return {Step::MoveAside, {}};
        // The store is written as well as read, so a file that can't be read is given both at once.
        case Cause::ReadOnly:
        case Cause::Unreadable:
            if (const QString command = MendingCommand({flaw}); !command.isEmpty()) return {Step::RunCommand, command};
            break;
        default: break;
    }
    return {Step::SeeToTheFile, {}};
}

QString StoreFault::Line() const {
    const WayOut wayOut = Remedy();
    const QString line = QString("can't open the store %1: %2; ").arg(LineWord(file), Reason());
    return line + QString::fromUtf8(Told(wayOut.step).english).replace("{command}", wayOut.command);
}
