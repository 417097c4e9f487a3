#pragma once

#include "engine/core/task.h"
#include "platform/player/rank_data.h"

/// Fetches one ranking, with the player's own row first. A failure, or a reply without rows, is told to the player
/// and gives no rows.
Task<QList<RankData>> RequestRanking(bool isOnline, int type);

/// The active scene ranks accounts, not devices.
bool IsRankingOnline();
