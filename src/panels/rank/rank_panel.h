#pragma once

#include "panels/base_panel.h"
#include "panels/rank/rank_table.h"

/// The leaderboards. Every list of rows that it is given starts with the player's own.
class RankPanel : public Component {
    Q_OBJECT

public:
    /// `data` is the ranking of the first type.
    void InitRankPanel(const QList<int>& listType, const QList<RankData>& data);
    void UpdateRank(const QList<RankData>& lstData);
    Task<> Show() { return Base()->Show(); }

    BasePanel* Base() const { return GetComponent<BasePanel>(); }

private:
    VIEW_FIELD(RankTypeTable*, m_RankTypeTable);
    VIEW_FIELD(RankTable*, m_RankTable);
    VIEW_FIELD(RankCell*, m_Me);
    VIEW_FIELD(Node*, m_NoData);
};
