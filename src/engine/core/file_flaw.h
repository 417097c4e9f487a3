#pragma once

#include <sys/stat.h>

#include <QString>

#include <cerrno>
#include <optional>

/// What is wrong with a file or folder that the program would use, as it was found. It is carried as this value
/// from where it is found, so that every place that tells it, in whichever language, tells the same cause.
struct FileFlaw {
    enum class Kind {
        /// The system's error number `error`.
        System,
        /// A symbolic link where the program opens a file of its own, which it never follows.
        Link,
        /// A symbolic link on the way that belongs to another user, who may make it lead anywhere.
        ForeignLink,
        NotPlainFile,
        NotFolder,
        NotSocket,
        /// It belongs to another user, `owner`.
        OtherUsers,
        /// Its group `group`, which is not the user's alone, can write in it, or a group that its access list names.
        GroupCanWrite,
        /// Another user, `owner`, can write in it by its access list.
        UserCanWrite,
        /// Every user can write in it.
        AllCanWrite,
    };

    Kind kind = Kind::System;
    /// The file or folder at fault.
    QString path;
    int error = 0;
    /// Its mode, where others can write in it.
    mode_t mode = 0;
    /// Who owns it, or whose group can write in it, by name or else by number.
    QString owner;
    QString group;
    /// The user owns it, and so can change its mode.
    bool isOwn = false;

    static FileFlaw OfError(int error, const QString& path);

    /// The device that holds it is full, or the user's share of it.
    bool IsNoSpace() const { return kind == Kind::System && (error == ENOSPC || error == EDQUOT); }

    /// In English, of `which`: "it", or a name such as "/home above it".
    QString InWords(const QString& which = "it") const;
    /// What the user can do about it, in English, or nothing where there is no more to say than to use another
    /// place.
    QString WayOut() const;

    bool operator==(const FileFlaw&) const = default;
};

/// What the program needs a file of the data folder, or a folder, to be.
enum class FileUse {
    PlainFile,
    Socket,
    /// The data folder, or a folder in it.
    Folder,
    /// A folder above the data folder: the system may own it too, and others may write in it when it is sticky, as
    /// they can remove only what is theirs.
    FolderAbove,
};

/// Why what `facts` describe can't serve as `use` to this user, or nothing. Only this user, and the system, may be
/// able to change it. A group that can write in it serves when it is the user's own: no one else has it or is in it.
std::optional<FileFlaw> Judge(const struct stat& facts, FileUse use, const QString& path);

/// Whether the group holds no one but this user, who has it as their own group or is its one member.
bool IsUsersOwnGroup(gid_t group);
