#pragma once

#include <QString>

/// The platform's id of a game.
enum class GameType { None = 0, VaveZuriz = 8 };

/// What this client is. The game's start-up fills these in.
namespace UMO {

inline GameType g_GameType = GameType::None;
inline QString g_strVersion = "";
inline QString g_strVersionCode = "";
inline QString g_strEdition = "";
inline QString g_strFullVersion = "";
inline bool g_isSingleAvailable = false;

}  // namespace UMO
