#pragma once

#include "engine/view/label.h"
#include "foundation/widgets/y_table.h"

class NumberTable : public YTable<int> {
    Q_OBJECT
};

/// Writes its row on the label that carries it.
class NumberCell : public YTableCell<int> {
    Q_OBJECT

public:
    void UpdateCell(YTable<int>* table, int index, const int& value) override;
};
