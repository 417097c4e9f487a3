#pragma once

#include <QString>

namespace Folders {

/// The user's XDG data folder for this program.
QString DefaultData();
/// Makes the data folder and any folder above it that is missing, each private to the user; a folder that exists
/// keeps its mode. False when it can't be made or written, with the system's reason in `error`.
[[nodiscard]] bool UseData(const QString& path, QString& error);
[[nodiscard]] bool UseData(const QString& path);

/// Where everything that is kept between runs lives.
QString Data();
/// For files that can be made again at any time. It is made, private to the user, when it is asked for.
QString Cache();
/// The read-only pages that ship with the program.
QString StreamingAssets();

/// Makes `path` a file that only the user can read and write, whatever the umask: a file that is missing is made
/// when `create` says so. False when there is no such file at the end, or it is no plain file.
bool MakePrivate(const QString& path, bool create = true);

}  // namespace Folders
