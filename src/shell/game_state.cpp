/*
 * Sets the own table's times by speed, and translates between accounts, table positions and screen
 * seats.
 */
#include "shell/game_state.h"

#include "platform/state/user.h"

namespace App {
namespace {

struct SpeedPreset {
    int duel;
    int turn;
};

constexpr std::array<SpeedPreset, 3> kSpeeds{{{4, 16}, {3, 13}, {2, 10}}};
constexpr int kContinuousEatTime = 3;
constexpr int kNextGameTime = 6;

}  // namespace

void SetTimeout(int speed) {
    if (speed < 0 || speed >= std::ssize(kSpeeds)) return;
    g_Table.iAutoDecideOffenseTime = kSpeeds[speed].duel;
    g_Table.iAutoPlayTime = kSpeeds[speed].turn;
    g_Table.iThinkingTime = kSpeeds[speed].turn;
    g_Table.iAutoContinuousEatTime = kContinuousEatTime;
    g_Table.iAutoNextGameTime = kNextGameTime;
}

int PosToSeat(int position) {
    if (UMO::g_iPosition >= kSeatCount || g_isBattle) return position;
    // The own position becomes 0 and the other 1: with the player at 1, position 0 gives -1 & 1 =
    // 1. The mask keeps the result from going negative.
    return (position - UMO::g_iPosition) & 1;
}

int GetIDPos(int aid) {
    for (const int position : kSeats) {
        if (g_Table.iAID[position] == aid) return position;
    }
    return -1;
}

}  // namespace App
