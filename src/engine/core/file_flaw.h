#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <cerrno>
#include <optional>

/// What the system's error numbers say about a file, as far as the user can do something about it. This is the one
/// place where an error number is sorted.
enum class ErrorClass {
    /// The device that holds it is full, or the user's share of it.
    NoSpace,
    /// The user may not use it as the program needs, and can give themselves the right where it is their own.
    NoPermission,
    /// The device that holds it can only be read, whatever the modes say.
    ReadOnlyDevice,
    /// A folder was expected on the way.
    NotFolder,
    /// A folder stands where a file was expected.
    IsFolder,
    Other,
};
ErrorClass ClassOf(int error);

/// How a cause or a way out is told: in English, and the key of the same sentence in the player's language. Both are
/// chosen together, in one place, so that the two can't tell different things.
struct Telling {
    /// Lower case, to be set into a line. In it `{which}` stands for what is named ("it", or a name such as "/home
    /// above it"), `{path}` for the file's own name, `{named}` for the other name that the cause speaks of (an owner,
    /// a group, where a link leads, or the system's words) and `{mode}` for its mode.
    const char* english;
    /// Its sentence, with the file's name as {0} and the other name as {1}.
    const char* key;
};

/// What is wrong with a file or folder that the program would use, as it was found. It is carried as this value
/// from where it is found, so that every place that tells it, in whichever language, tells the same cause. This is
/// the one list of the causes for which a start is refused.
struct FileFlaw {
    enum class Kind {
        /// The system's error number `error`.
        System,
        /// A symbolic link where the program opens a file of its own, which it never follows.
        Link,
        /// A symbolic link on the way that belongs to another user, who may make it lead anywhere.
        ForeignLink,
        /// A symbolic link on the way that leads to `target`, which does not exist: a drive that is not mounted, say.
        DanglingLink,
        NotPlainFile,
        NotFolder,
        NotSocket,
        /// It belongs to another user, `owner`.
        OtherUsers,
        /// Its group `group`, which holds other users, can write in it, or a group that its access list names.
        GroupCanWrite,
        /// Another user, `owner`, can write in it by its access list.
        UserCanWrite,
        /// Every user can write in it.
        AllCanWrite,
        /// It is the user's own, but its owner may not do with it what the program needs: read it, write in it or
        /// enter it, as `lacks` says.
        OwnerLacks,
        /// A plain file that has another name too, which may be a file of the user's anywhere on the device: what
        /// the program did to it would be done to that one.
        ManyNames,
        /// The data folder's name (`path`) is not UTF-8.
        NotUtf8,
        /// No data folder was named.
        EmptyPath,
        /// Another user's program listens on the socket `path`.
        ForeignListener,
        /// A copy of the game runs on the data folder `path` and has not answered for a long while.
        NoAnswer,
        /// The configuration file `path` can't be used.
        Configuration,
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
    /// The write bits that, taken away, leave no one else able to write in it: all that others can write by, and no
    /// more.
    mode_t mend = 0;
    /// Where a link leads.
    QString target;
    /// What its owner may not do that the program needs: `S_IWUSR`, `S_IXUSR` or both.
    mode_t lacks = 0;

    static FileFlaw OfError(int error, const QString& path);

    bool IsNoSpace() const { return kind == Kind::System && ClassOf(error) == ErrorClass::NoSpace; }

    /// How this flaw is told. A missing row is a missing case, which the build refuses.
    Telling Told() const;
    /// The other name that it speaks of, as a line writes it: an owner, a group, where a link leads, or the system's
    /// words.
    QString Named() const;
    /// In English, of `which`: "it", or a name such as "/home above it".
    QString InWords(const QString& which = "it") const;
    /// The change of mode that puts it right, such as "g-w" or "u+w", or nothing where the user can't put it right by
    /// one.
    QString Mending() const;

    bool operator==(const FileFlaw&) const = default;
};

/// The one command that puts right every flaw of `flaws`, taking away from each folder only what it must lose and
/// giving its owner only what they lack, or nothing when one of them can't be put right by the user. Each folder is
/// changed once, by all that it needs, such as "u+x,o-w".
QString MendingCommand(const QList<FileFlaw>& flaws);

/// `name` as a line or a message writes it: as it is, or, where it holds a line break or another control character,
/// as the shell's quoting spells it, so that it stays on its line and reads as the way out writes it.
QString LineWord(const QString& name);

/// `word` as a shell reads it back as one word and nothing more, so that a command given to the user does what it
/// says whatever the names in it hold: quoted where it holds anything but letters, digits and the marks of a path.
QString ShellWord(const QString& word);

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
/// able to change it. A group that can write in it serves when it holds no other user. Where it is open at
/// `descriptor`, its access list is read from there rather than by its path.
std::optional<FileFlaw> Judge(const struct stat& facts, FileUse use, const QString& path, int descriptor = -1);

/// Where the file or folder that `facts` describe is the user's own, but its owner may not do with it what `needs`
/// says (`S_IRUSR` to read it, `S_IWUSR` to write in it, `S_IXUSR` to enter it), the flaw. It holds the superuser too,
/// who is held by no mode: what its owner has closed stays closed.
std::optional<FileFlaw> OwnerLacks(const struct stat& facts, mode_t needs, const QString& path);

/// A user and a group as the system lists them.
struct UserEntry {
    QByteArray name;
    uid_t id = 0;
    /// The user's own group.
    gid_t group = 0;
};
struct GroupEntry {
    QByteArray name;
    gid_t id = 0;
    QList<QByteArray> members;
};

/// Whether anyone but `user` writes by the group `group`: a user who has it as their own group, or whom an entry of
/// that number lists (a number may have several names, and each counts). The superuser adds no one, as modes don't
/// hold it anyway, nor does another name of the user's own number. A listed name that no user entry has is someone
/// else, whom a directory service may know.
bool HoldsOthers(gid_t group, uid_t user, const QList<GroupEntry>& groups, const QList<UserEntry>& users);
/// The same for this user, by the system's lists of groups and users.
bool HoldsOthers(gid_t group);
