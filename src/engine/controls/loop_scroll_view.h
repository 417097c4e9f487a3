#pragma once

#include <map>

#include "engine/controls/scroll_view.h"

/// Lends a LoopScrollView its cells, and fills them.
class CellSource {
public:
    virtual Node* GetObject(int index) = 0;
    virtual void ReturnObject(Node* cell) = 0;
    virtual void ProvideData(Node* cell, int index) = 0;

protected:
    ~CellSource() = default;
};

/// A list or grid that holds cells only for the rows in view. Every cell is as long as the first one. A cell that has
/// no breadth of its own (no width, in a vertical list) is stretched across its lane.
class LoopScrollView : public ScrollView {
    Q_OBJECT
    /// The columns of a vertical grid, or the rows of a horizontal one.
    Q_PROPERTY(int lanes MEMBER m_iLanes)
    Q_PROPERTY(qreal spacing MEMBER m_fSpacing)

public:
    explicit LoopScrollView(QQuickItem* parent = nullptr);

    void SetSource(CellSource* source) { m_Source = source; }

    /// The number of items. It takes effect with the next refill or refresh.
    int totalCount = 0;
    /// Builds the cells anew, from the first item.
    void RefillCells();
    /// Fills the cells in view again, where the list stands.
    void RefreshCells();

    /// None while that item is out of view.
    Node* CellAt(int index) const;

private:
    /// Swaps a horizontal list's axes, so that the rest can think of a vertical one.
    QSizeF Upright(QSizeF size) const { return IsHorizontal() ? size.transposed() : size; }
    qreal Pitch() const { return m_CellSize->height() + m_fSpacing; }
    void MeasureCell();
    void Recycle();
    void Place(Node* cell, int index) const;

    CellSource* m_Source = nullptr;
    int m_iLanes = 1;
    qreal m_fSpacing = 0;
    int m_iCount = 0;
    /// Upright.
    std::optional<QSizeF> m_CellSize;
    std::map<int, Node*> m_Cells;
};
