/*
 * Hands out the cell returned last, and instantiates a new one only when none is idle.
 */
#include "foundation/widgets/cell_pool.h"

Node* CellPool::GetObject(int /*index*/) {
    Node* cell = m_Pool.isEmpty() ? Instantiate(goCell, View()) : m_Pool.takeLast();
    if (!cell) throw std::logic_error("A list's cell template is faulty");
    cell->SetActive(true);
    return cell;
}

void CellPool::ReturnObject(Node* cell) {
    if (m_Pool.contains(cell)) throw std::logic_error("A cell was returned to its pool twice");
    cell->SetActive(false);
    // The borrower may have moved the cell under another parent.
    cell->SetParent(View());
    m_Pool += cell;
}
