#pragma once

#include <QString>

namespace Global {

/// The key that requests are signed with.
inline QString g_strHttpKey = "";
/// The game's own folder on the web service, below the base address.
inline QString g_strURLPath = "";

}  // namespace Global

namespace UMO {

/// The web service; empty where no deployment is configured.
inline QString g_strURLBase = "";
inline QString g_strURLMoreGames;
/// The browser sign-in page for Apple accounts.
inline QString g_strURLSignInAP;

inline QString PHPExt() { return "php8"; }
/// Opens the page that lists the platform's other games.
void OpenMoreGames();

}  // namespace UMO
