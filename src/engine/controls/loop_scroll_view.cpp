/*
 * Borrows cells from the CellSource for the items in view and gives them back as the list moves.
 * The work hangs on ScrollView's scrolled signal: setting the content length or the offset emits
 * it, and Recycle then returns, fetches, places and fills cells. A source must be set before the
 * first refill or refresh.
 */
#include "engine/controls/loop_scroll_view.h"

#include "engine/assets/qml_types.h"

REGISTER_QML_TYPE(LoopScrollView);

LoopScrollView::LoopScrollView(QQuickItem* parent) : ScrollView(parent) {
    connect(this, &ScrollView::scrolled, this, &LoopScrollView::Recycle);
}

void LoopScrollView::RefillCells() {
    // With a count of zero, the scroll to the start makes Recycle hand back the cells it holds, so
    // the refresh begins with none.
    m_iCount = 0;
    ScrollTo(0);
    RefreshCells();
}

void LoopScrollView::RefreshCells() {
    assert(m_Source);
    if (!m_CellSize && totalCount > 0) MeasureCell();
    if (!m_CellSize) return;

    const std::map<int, Node*> before = m_Cells;
    m_iCount = totalCount;
    const int lines = (m_iCount + m_iLanes - 1) / m_iLanes;
    SetContentLength(std::max(0.0, lines * Pitch() - m_fSpacing));
    // Cells that came into view during SetContentLength were filled by Recycle, so only those that
    // were there before and stayed are filled here.
    for (const auto& [index, cell] : before) {
        if (CellAt(index) == cell) m_Source->ProvideData(cell, index);
    }
}

Node* LoopScrollView::CellAt(int index) const { return m_Cells.contains(index) ? m_Cells.at(index) : nullptr; }

void LoopScrollView::MeasureCell() {
    Node* cell = m_Source->GetObject(0);
    const QSizeF size = Upright(cell->size());
    m_Source->ReturnObject(cell);
    // Recycle divides by the pitch, which would be zero without spacing.
    if (size.height() <= 0) throw std::logic_error("A list's cell has no length");
    m_CellSize = size;
}

void LoopScrollView::Recycle() {
    if (!m_CellSize || IsDestroyed()) return;
    // With a pitch of 110, 2 lanes, a view of 300 and an offset of 250, first is 2 * 2 = 4 and end
    // is 5 * 2 = 10.
    const int first = qFloor(Offset() / Pitch()) * m_iLanes;
    const int end = std::min(m_iCount, qCeil((Offset() + ViewLength()) / Pitch()) * m_iLanes);

    std::erase_if(m_Cells, [&](const auto& shown) {
        const bool hasLeft = shown.first < first || shown.first >= end;
        if (hasLeft) m_Source->ReturnObject(shown.second);
        return hasLeft;
    });
    for (int index = first; index < end; ++index) {
        const bool isNew = !m_Cells.contains(index);
        if (isNew) m_Cells[index] = m_Source->GetObject(index);
        Place(m_Cells[index], index);
        if (isNew) m_Source->ProvideData(m_Cells[index], index);
    }
}

void LoopScrollView::Place(Node* cell, int index) const {
    // Three lanes in a breadth of 320 with a spacing of 10 give a pitch of 110 and lanes 100
    // broad.
    const qreal lanePitch = (Upright(Content()->size()).width() + m_fSpacing) / m_iLanes;
    const qreal laneBreadth = lanePitch - m_fSpacing;
    const int line = index / m_iLanes;
    const qreal across = index % m_iLanes * lanePitch + laneBreadth / 2;
    const qreal along = line * Pitch() + m_CellSize->height() / 2;

    if (cell->parentItem() != Content()) {
        cell->SetParent(Content());
        cell->SetPin(TopLeft);
        cell->SetPivot({0.5, 0.5});
    }
    if (m_CellSize->width() <= 0) cell->setSize(Upright({laneBreadth, m_CellSize->height()}));
    cell->SetAnchoredPosition(IsHorizontal() ? QPointF(along, -across) : QPointF(across, -along));
}
