/*
 * Declares the opener of the dialog with a player's record rows.
 */
#pragma once

#include "platform/player/rank_data.h"

class Node;

namespace UMO {

void ShowUserInfo(Node* parent, int uid, const QString& name, int role, int level, const QList<RecordData>& lstRecord);

}  // namespace UMO
