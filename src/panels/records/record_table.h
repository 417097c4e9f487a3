#pragma once

#include "foundation/widgets/y_table.h"
#include "platform/player/rank_data.h"

/// A player's statistics. The game supplies the cell.
class RecordTable : public YTable<RecordData> {
    Q_OBJECT
};
