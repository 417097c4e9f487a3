#pragma once

#include "rules/player.h"
#include "rules/seat.h"

/// Each is announced by its number, and a game's score holds those that applied as a set of bits.
enum SpecialRuleBit {
    /// The game's first opened piece was a general: half as much again is at stake.
    kGeneralOpenedFirst = 1,
    /// A side lost its last piece while the item was on: twice as much is at stake.
    kAnnihilated = 2,
};

/// What one seat won; the loser's amounts are negative.
struct ScoreRow {
    int pool = 0;
    int specialRule = 0;
    int lifeBonus = 0;
    /// What changes hands.
    int total = 0;
    /// What a game server would keep for itself; nothing on the device.
    int fee = 0;
};

/// A game that has ended, for the record.
struct FinishedGame {
    bool isDrawGame = false;
    /// Means nothing in a draw.
    int winner = 0;
    bool isRequestDrawGame = false;
    bool isRequestLose = false;
    /// Seconds.
    int playTime = 0;
    PerSeat<DCPlayer> player;
    PerSeat<ScoreRow> score;
};

/// Moves the points between the stored purses and counts the game in the player's statistics.
void UpdateSinglePoint(const FinishedGame& game);
