#pragma once

#include <QString>

namespace Folders {

/// The user's XDG data folder for this program.
QString DefaultData();
/// Creates the data folder if need be and makes it private to the user. False when it can't be written.
[[nodiscard]] bool UseData(const QString& path);

/// Where everything that is kept between runs lives.
QString Data();
/// For files that can be made again at any time.
QString Cache();
/// The read-only pages that ship with the program.
QString StreamingAssets();

}  // namespace Folders
