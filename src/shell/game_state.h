#pragma once

#include "shell/session_data.h"

/// The game's process-wide state.
namespace App {

/// Set by the table when its picture of the board has broken; the lobby tells the player and clears it.
inline int g_iGameFatalError = 0;
inline MySession g_Table;
/// The player only watches the own table.
inline bool g_isObserver = false;
/// Two people play on this device.
inline bool g_isBattle = false;

/// Gives the own table the times of a speed from 0 (slow) to 2 (fast). Any other speed changes nothing.
void SetTimeout(int speed);

/// The screen seat of a table position. The player sits at the bottom, in seat 0; for an observer, and for two
/// people on one device, nobody is moved.
int PosToSeat(int position);

/// The position of an account at the own table, or -1.
int GetIDPos(int aid);

}  // namespace App
