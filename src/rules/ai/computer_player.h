#pragma once

#include <vector>

#include "rules/ai/same_target.h"
#include "rules/board.h"
#include "rules/game_table.h"

/// One action. An open names only its source, a resignation no square at all; the rest stays (0, 0).
struct DCPlayBest {
    DCPoint source;
    DCPoint target;
    DCAction action = DCAction::Lose;

    bool operator==(const DCPlayBest&) const = default;
};

/// The computer player. It looks one move ahead with hand-set scores: it saves a threatened piece or captures, else
/// walks towards an enemy it can take, else opens a piece, else wanders, and resigns when no step is safe. It never
/// looks at what a face-down piece is.
namespace DCAI {

/// All that a choice depends on.
struct Turn {
    Board board;
    Side side;
    Chase chase;
    int sameTargetLimit = 0;
    int continuousMoveCounter = 0;
    int continuousMoveLimit = 0;
};

/// The actions that score best; never none. One that is listed twice is twice as likely to be played.
std::vector<DCPlayBest> GetBestActions(const Turn& turn);

/// One of the best actions, at random.
DCPlayBest PlayBest(const Turn& turn);

}  // namespace DCAI
