#pragma once

#include <QString>

#include "engine/core/file_flaw.h"

/// Why the program can't start on the data folder that it was given: what could not be had, and the flaw where
/// there is one. The start tells it in one line on the terminal, and in the window where there is a display.
struct StartRefusal {
    enum class Subject {
        /// The data folder (`flaw.path`) can't be used.
        DataFolder,
        /// A folder above it (`flaw.path`) would let another user change it.
        FolderAbove,
        /// It, or a folder on the way, can't be made.
        NewFolder,
        /// Its name is not UTF-8.
        NameNotUtf8,
        /// No folder was named.
        EmptyPath,
        /// Its lock file (`flaw.path`) can't serve as a lock.
        Lock,
        /// The lock file can't be locked.
        Locking,
        /// The settings, or the lock file of their writes (`flaw.path`), can't be used.
        Settings,
        /// A copy runs on the folder, but what stands at its socket (`flaw.path`) is not what it makes.
        Socket,
        /// Another user's program listens on the folder's socket (`flaw.path`).
        ForeignListener,
        /// A copy runs on the folder and has not answered for a long while.
        NoAnswer,
        /// The configuration file that was given (`flaw.path`) can't be used, for the reason in `detail`.
        Configuration,
    };

    Subject subject = Subject::DataFolder;
    /// The data folder, as it was given.
    QString folder;
    FileFlaw flaw;
    /// The reason in English, where it is no flaw of a file.
    QString detail;

    /// In English, in one line, with what the user can do where there is something.
    QString Line() const;

    bool operator==(const StartRefusal&) const = default;
};
