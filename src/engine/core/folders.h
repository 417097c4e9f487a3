#pragma once

#include <QString>

namespace Folders {

/// The user's XDG data folder for this program.
QString DefaultData();
/// Makes the data folder and any folder above it that is missing, each private to the user; a folder that exists
/// keeps its mode. False, with the reason in `error`, when it can't be made or written, or when it is not the user's
/// own or others can write in it, or in a folder above it that is not sticky, or a folder above it is neither the
/// user's nor the system's. A link on the way is followed once, here: the folder is then known by its own path.
[[nodiscard]] bool UseData(const QString& path, QString& error);
[[nodiscard]] bool UseData(const QString& path);

/// Where everything that is kept between runs lives.
QString Data();
/// For files that can be made again at any time. It is made, private to the user, when it is asked for. Empty, with a
/// warning, when what is there is not a folder of the user's own that others can't write.
QString Cache();
/// The read-only pages that ship with the program.
QString StreamingAssets();

/// The reasons, in these words, for which a file or folder that is there is refused.
inline constexpr char kIsALink[] = "it is a symbolic link";
inline constexpr char kIsNoPlainFile[] = "it is not a plain file";
inline constexpr char kIsAnotherUsers[] = "it belongs to another user";

/// Opens `path` for reading as a file that only the user can use. A file that is missing is made when `create` says
/// so, for the user to read and write whatever the umask. One that is there loses what the group and others may do
/// with it and keeps what the user may: one that the user has made read-only stays so. It is opened without
/// following a link and without waiting on a pipe, and is refused unless it is a plain file of the user's own. The
/// descriptor, to be closed by the caller, or -1 with the reason in words in `why`.
[[nodiscard]] int OpenPrivate(const QString& path, bool create, QString& why);
/// The same, for a file that is only to be made private. False when there is no such file at the end, or it can't be
/// used.
bool MakePrivate(const QString& path, bool create, QString& why);
bool MakePrivate(const QString& path, bool create = true);

}  // namespace Folders
