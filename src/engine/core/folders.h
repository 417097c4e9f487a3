#pragma once

#include <QString>

#include <functional>

#include "engine/core/file_flaw.h"
#include "engine/core/start_refusal.h"

namespace Folders {

/// The user's XDG data folder for this program.
QString DefaultData();
/// Makes the data folder and any folder above it that is missing, each private to the user; a folder that exists
/// keeps its mode. False, with the reason in `refusal`, when it can't be made or written, or is on a device that can
/// only be read, or when it is not the user's own or others can write in it, or in a folder on the way to it that is
/// not sticky, or a folder on the way is neither the user's nor the system's; a group of the user's alone counts as
/// the user. It, or the folder that it is to be made in, must also let its owner write in it and enter it, even where
/// the user is the superuser. All that the user can put right is told at once, in one command. The path is followed
/// from the root folder, each folder held open as it is judged and each missing one made in the open folder above it,
/// so that no name changed meanwhile leads the making elsewhere. A link on the way is followed only when it is the
/// user's or the system's, and judged by where it leads: the folder is then known by its own path.
[[nodiscard]] bool UseData(const QString& path, StartRefusal& refusal);
[[nodiscard]] bool UseData(const QString& path);

/// From now on no data folder is in use, and nothing is read from one or written to one.
void UseNone();
/// Where everything that is kept between runs lives.
QString Data();
/// For files that can be made again at any time. It is made, private to the user, when it is asked for. Empty, with a
/// warning, when what is there is not a folder of the user's own that others can't write.
QString Cache();
/// The read-only pages that ship with the program.
QString StreamingAssets();

/// Opens `path` for reading as a file that only the user can use. A file that is missing is made when `create` says
/// so, for the user to read and write whatever the umask. One that is there loses what the group and others may do
/// with it and keeps what the user may: one that the user has made read-only stays so. It is opened without
/// following a link and without waiting on a pipe, and is refused unless it is a plain file of the user's own. The
/// descriptor, to be closed by the caller, or -1 with the reason in `flaw`.
[[nodiscard]] int OpenPrivate(const QString& path, bool create, FileFlaw& flaw);
/// The same, for a file that is only to be made private. False when there is no such file at the end, or it can't be
/// used.
bool MakePrivate(const QString& path, bool create, FileFlaw& flaw);
bool MakePrivate(const QString& path, bool create = true);

/// For tests only.
namespace ForTests {
/// `hook` is called with the path of each folder that the start is about to make, just before it is made.
void SetBeforeMaking(std::function<void(const QString&)> hook);
}  // namespace ForTests

}  // namespace Folders
