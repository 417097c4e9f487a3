#pragma once

#include "foundation/widgets/cell_pool.h"

template <class T>
class YTable;

/// The component on a cell's root: it turns one row into the cell's look.
template <class T>
class YTableCell : public Component {
public:
    virtual void UpdateCell(YTable<T>* table, int index, const T& value) = 0;
};

/// A list of rows, shown by the recycling scroll view that carries the component.
template <class T>
class YTable : public CellPool {
public:
    /// The table never changes the rows. After its user has, the scroll view needs their count and a refill or a
    /// refresh; Refill and Refresh do all of that.
    QList<T> DataSource;

    LoopScrollView* Table() {
        if (!m_Table) SetTable(qobject_cast<LoopScrollView*>(View()));
        return m_Table;
    }

    void SetTable(LoopScrollView* table) {
        assert(table);
        m_Table = table;
        m_Table->SetSource(this);
    }

    /// Shows `rows` from the first one.
    void Refill(QList<T> rows) { Adopt(std::move(rows))->RefillCells(); }
    /// Shows `rows` where the list stands.
    void Refresh(QList<T> rows) { Adopt(std::move(rows))->RefreshCells(); }

    void ProvideData(Node* cell, int index) final {
        // By value: filling a cell may change the rows.
        if (index < DataSource.size())
            cell->GetComponent<YTableCell<T>>()->UpdateCell(this, index, T(DataSource[index]));
    }

protected:
    void Awake() override { Table(); }

private:
    LoopScrollView* Adopt(QList<T> rows) {
        DataSource = std::move(rows);
        Table()->totalCount = static_cast<int>(DataSource.size());
        return Table();
    }

    LoopScrollView* m_Table = nullptr;
};
