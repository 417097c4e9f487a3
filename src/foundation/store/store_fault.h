#pragma once

#include <QString>

#include <optional>

#include "engine/core/file_flaw.h"

/// Why the store can't be opened, or can't keep what is written to it: a fault of the file or of the device that
/// holds it, never of a query.
struct StoreFault {
    enum class Cause {
        NoSpace,
        Damaged,
        NoPermission,
        /// Its owner may not write in it: the user has made it read-only, and so it stays, whoever runs the game.
        ReadOnly,
        /// Its owner may not read it, and so no one may, whoever runs the game.
        Unreadable,
        SymbolicLink,
        NotPlainFile,
        OtherUsers,
        /// It has another name too, as a hard link, which may be a file of the user's elsewhere.
        ManyNames,
        /// The file that is open is no longer at the store's path.
        Moved,
        /// The data folder's path is too long for the names of the store's files, which may have `detail` bytes.
        PathTooLong,
        /// No data folder is in use.
        NoFolder,
        /// Anything else, in the system's own words (`detail`).
        System,
    };

    Cause cause = Cause::System;
    /// The file at fault: the database, or its log or index beside it.
    QString file;
    QString detail;
    /// The flaw that the program's own checks found it by, where they did: its way out is made from it.
    FileFlaw flaw;

    /// The fault behind an SQLite result code, with the system's error number where SQLite kept one. None for a code
    /// that says the query itself was at fault.
    static std::optional<StoreFault> FromSQLite(int code, int systemError, const QString& file);
    /// The fault behind the flaw for which a file of the data folder can't be used.
    static StoreFault FromFlaw(const FileFlaw& flaw);

    /// What the user can do about it, chosen once for the line on the terminal and the message in the window.
    struct WayOut {
        enum class Step {
            /// Nothing but to see to the file, which is left as it is.
            SeeToTheFile,
            FreeSpace,
            /// Run `command`, which puts it right.
            RunCommand,
            /// Choose a data folder whose path is shorter.
            ShorterPath,
            /// Move the file aside, which is left as it is.
            MoveAside,
        };
        Step step = Step::SeeToTheFile;
        QString command;

        bool operator==(const WayOut&) const = default;
    };
    WayOut Remedy() const;

    /// How a cause is told: in English, with `{detail}` for `detail`, and the key of its sentence, which has `detail`
    /// as {0}. A missing row is a missing case, which the build refuses.
    static Telling Told(Cause cause);
    /// How a way out is told: in English, with `{command}` for its command, and the keys of its sentence at the start
    /// and during play, which have the command as {0}.
    struct WayTelling {
        const char* english;
        const char* atStart;
        const char* inPlay;
    };
    static WayTelling Told(WayOut::Step step);

    /// The reason in words, such as "no space is left on the device".
    QString Reason() const;
    /// In English, in one line: the file, the reason, and a command that puts it right where there is one.
    QString Line() const;

    /// The same fault, found again: the flaw behind it is not compared, as it also holds what may change unseen, such
    /// as the rest of the mode.
    bool operator==(const StoreFault& other) const {
        return cause == other.cause && file == other.file && detail == other.detail;
    }
};
