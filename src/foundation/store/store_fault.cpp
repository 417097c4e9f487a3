#include "foundation/store/store_fault.h"

#include <sqlite3.h>

#include <cerrno>

#include "engine/core/folders.h"

namespace {

using Cause = StoreFault::Cause;

/// The system's error numbers that say the same as one of the causes.
struct SystemError {
    int number;
    Cause cause;
};
constexpr SystemError kSystemErrors[] = {
    {ENOSPC, Cause::NoSpace},     {EDQUOT, Cause::NoSpace},     {EACCES, Cause::NoPermission},
    {EPERM, Cause::NoPermission}, {EROFS, Cause::NoPermission}, {EISDIR, Cause::NotPlainFile},
};

/// The words in which the data folder's checks refuse a file.
struct Refusal {
    const char* why;
    Cause cause;
};
constexpr Refusal kRefusals[] = {
    {Folders::kIsALink, Cause::SymbolicLink},
    {Folders::kIsNoPlainFile, Cause::NotPlainFile},
    {Folders::kIsAnotherUsers, Cause::OtherUsers},
};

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
    const auto* known = std::ranges::find(kSystemErrors, systemError, &SystemError::number);
    if (systemError != 0 && known != std::end(kSystemErrors)) return StoreFault{known->cause, file, {}};
    return StoreFault{Cause::System, file, systemError != 0 ? qt_error_string(systemError) : sqlite3_errstr(code)};
}

StoreFault StoreFault::FromRefusal(const QString& why, const QString& file) {
    for (const auto& [words, cause] : kRefusals) {
        if (why == QLatin1StringView(words)) return {cause, file, {}};
    }
    for (const auto& [number, cause] : kSystemErrors) {
        if (why == qt_error_string(number)) return {cause, file, {}};
    }
    return {Cause::System, file, why};
}

QString StoreFault::Reason() const {
    switch (cause) {
        case Cause::NoSpace: return "no space is left on the device";
        case Cause::Damaged: return "the file is damaged or is not a store of this game";
        case Cause::NoPermission: return "there is no permission to use the file";
        case Cause::Moved: return "the file has been moved or removed since it was opened";
        case Cause::SymbolicLink:
        case Cause::NotPlainFile:
        case Cause::OtherUsers: return std::ranges::find(kRefusals, cause, &Refusal::cause)->why;
        case Cause::System: break;
    }
    return detail;
}
