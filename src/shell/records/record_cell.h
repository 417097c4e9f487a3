#pragma once

#include "engine/view/label.h"
#include "foundation/widgets/y_table.h"
#include "platform/player/rank_data.h"

/// One row of a player's statistics.
class RecordCell : public YTableCell<RecordData> {
    Q_OBJECT

public:
    void UpdateCell(YTable<RecordData>* table, int index, const RecordData& data) override;

private:
    /// The stripe of every other row.
    VIEW_FIELD(Node*, m_BG);
    VIEW_FIELD(Label*, m_RecName);
    VIEW_FIELD(Label*, m_RecValue);
};
