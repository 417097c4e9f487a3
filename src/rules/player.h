#pragma once

#include <vector>

#include "platform/link/umo_player.h"
#include "rules/piece.h"

/// One seat's share of a game.
struct DCPlayer : UMOPlayer {
    static constexpr int MaxLife = 100;

    /// The pieces this seat has captured, in capture order.
    std::vector<Piece> Hand;
    /// Negative until the game's first piece is opened.
    int Color = -1;
    int Life = MaxLife;
    /// Has agreed to a draw.
    bool IsDrawGame = false;
    /// Has resigned, or lost by penalty.
    bool IsLose = false;

    void NewHand() { Hand.clear(); }

    void ResetGame() {
        NewHand();
        Color = -1;
        Life = MaxLife;
        IsDrawGame = false;
        IsLose = false;
    }
};
