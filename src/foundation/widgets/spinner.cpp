/*
 * Feeds a list of items to a recycling scroll view and turns the first touch, on a cell or outside
 * the list, into one call of the handler. Init comes before Start, because Start fills the cells
 * from what Init has stored.
 */
#include "foundation/widgets/spinner.h"

REGISTER_QML_TYPE(Spinner);
REGISTER_QML_TYPE(SpinnerCell);

void Spinner::Init(const QList<QVariantMap>& items, Handler onSelection) {
    m_Items = items;
    m_OnSelection = std::move(onSelection);
    m_Table->SetSource(this);
    m_Table->totalCount = static_cast<int>(items.size());
}

void Spinner::Start() {
    connect(m_Block, &BlockTouchPanel::OnDown, this, [this] { Choose(-1); });
    m_Table->RefillCells();
}

void Spinner::ProvideData(Node* cell, int index) {
    const int item = ToCellIndex(index);
    cell->GetComponent<SpinnerCell>()->UpdateCell(item, m_Items[item], std::bind_front(&Spinner::Choose, this));
}

void Spinner::Choose(int index) {
    // Nothing clears the flag again, so a further tap before the view is gone is dropped.
    if (std::exchange(m_isBusy, true)) return;
    // The pointer leads into m_Items: a handler that keeps the item must copy it.
    if (m_OnSelection) m_OnSelection(std::max(index, -1), index < 0 ? nullptr : &m_Items[index]);
    Destroy(View());
}

void SpinnerCell::Start() { connect(m_Cell, &YButton::OnClick, this, &SpinnerCell::OnTouched); }

void SpinnerCell::UpdateCell(int index, const QVariantMap& item, std::function<void(int)> onSelection) {
    m_Index = index;
    m_Item = item;
    m_OnSelection = std::move(onSelection);
    emit itemChanged();
}

void SpinnerCell::OnTouched() {
    if (m_OnSelection) m_OnSelection(m_Index);
}
