#pragma once

#include <QList>
#include <QString>

#include "engine/core/file_flaw.h"

/// What a refusal tells, chosen once from what was found: each cause, and the one way out. The line on the terminal
/// and the message in the player's language are both worded from this value, so they tell the same.
struct RefusalTelling {
    /// Each cause is a flaw, which names what it speaks of: its path, and the owner, group or target.
    using Cause = FileFlaw;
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
    /// As a line writes it.
    QString what;
    /// The first folder that the user can't enter, as a line writes it: what lies below it could not be looked at,
    /// so the next start judges it. Empty where there is none.
    QString hidden;

    /// How `way` is told, with `{what}` in its English words for `what`, and its sentence with `what` as {0}.
    static Telling Told(Way way);
    /// How `hidden` is told after the way out, with `{what}` in its English words for it, and its sentence with it as
    /// {0}.
    static constexpr Telling kHidden{
        "; what lies below {what} can only be looked at once it can be entered, at the next start",
        "StartAdviceHidden"};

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
