/*
 * Shows one ranking at a time, and refills whenever the type table reports newly loaded rows.
 */
#include "panels/rank/rank_panel.h"

REGISTER_QML_TYPE(RankPanel);

void RankPanel::InitRankPanel(const QList<int>& listType, const QList<RankData>& data) {
    Base()->InitBasePanel("RankTitle");
    connect(m_RankTypeTable, &RankTypeTable::OnRankLoaded, this, &RankPanel::UpdateRank);
    m_RankTypeTable->CurrentType = listType.value(0);
    m_RankTypeTable->Refill(listType);
    // Set before UpdateRank fills the cells, which ask the table for its type.
    m_RankTable->TypeTable = m_RankTypeTable;
    UpdateRank(data);
}

void RankPanel::UpdateRank(const QList<RankData>& lstData) {
    assert(!lstData.isEmpty());
    // The player's own row goes to m_Me, so a list of one row leaves the table empty.
    m_RankTable->Refill(lstData.sliced(1));
    m_RankTypeTable->Table()->RefreshCells();
    m_NoData->SetActive(m_RankTable->DataSource.isEmpty());
    m_Me->UpdateCell(m_RankTable, RankCell::kOwnRow, lstData.first());
}
