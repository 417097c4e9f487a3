#pragma once

/// What the platform knows of anybody who is seated at a table.
struct UMOPlayer {
    bool IsFullPlay = false;
    bool IsObserver = false;
    bool IsAuto = false;
    bool IsLastWin = false;
    bool IsLastLose = false;
};

namespace UMO {

/// An actor's id is negative for the computer, positive for a person and 0 for nobody.
constexpr bool IsAI(int id) { return id < 0; }
constexpr bool IsPlayer(int id) { return id > 0; }

}  // namespace UMO
