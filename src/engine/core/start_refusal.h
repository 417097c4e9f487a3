#pragma once

#include <QList>
#include <QString>

#include "engine/core/file_flaw.h"

/// What a refusal tells, chosen once from what was found: each cause, and the one way out. The line on the terminal
/// and the message in the player's language are both worded from this value, so they tell the same.
struct RefusalTelling {
    enum class Why {
        Link,
        /// `flaw.path` is a link to `flaw.target`, which is missing.
        DanglingLink,
        ForeignLink,
        NotPlainFile,
        NotFolder,
        NotSocket,
        OtherUsers,
        GroupCanWrite,
        UserCanWrite,
        AllCanWrite,
        /// Its owner, the user, may not write in it, enter it, or either.
        CantBeWritten,
        CantBeEntered,
        CantBeWrittenOrEntered,
        NoPermission,
        ReadOnlyDevice,
        NoSpace,
        /// In the system's own words.
        System,
        NotUtf8,
        EmptyPath,
        ForeignListener,
        NoAnswer,
        Configuration,
    };
    /// What a cause names is in `flaw`: its path, and the owner, group or target that it speaks of.
    struct Cause {
        Why why;
        FileFlaw flaw;
        bool operator==(const Cause&) const = default;
    };
    enum class Way {
        /// Run `what`.
        Command,
        /// Choose another data folder.
        DataDir,
        FreeSpace,
        /// Move `what` aside, or choose another data folder.
        MoveAside,
        /// Move `what` aside and end the copy that runs, which can't be reached until it starts again.
        MoveAsideAndRestart,
        /// Bring back the folder `what`, or choose another data folder.
        MissingFolder,
        /// Let the other copy end.
        Wait,
        /// Start again.
        Again,
        /// Correct the configuration file.
        Configuration,
    };

    QList<Cause> causes;
    Way way = Way::DataDir;
    QString what;

    bool operator==(const RefusalTelling&) const = default;
};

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
        /// Something else stands where this start would make the folder's socket (`flaw.path`).
        SocketInTheWay,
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
    /// The other folders that must change too, from the root folder down, where each can be put right by the user.
    QList<FileFlaw> more;

    /// The causes and the way out.
    RefusalTelling Told() const;
    /// In English, in one line, with what the user can do where there is something.
    QString Line() const;

    bool operator==(const StartRefusal&) const = default;
};
