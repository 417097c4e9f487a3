/*
 * A list of ranking types in which the table holds the one selection, while a cell knows just the
 * type it was last drawn with.
 */
#pragma once

#include "engine/view/picture.h"
#include "foundation/widgets/y_button.h"
#include "foundation/widgets/y_table.h"
#include "platform/player/rank_data.h"

/// The tabs of the rankings.
class RankTypeTable : public YTable<int> {
    Q_OBJECT

public:
    int CurrentType = 0;

signals:
    /// `CurrentType` has changed, and these are its rows.
    void OnRankLoaded(const QList<RankData>& rows);
};

class RankTypeCell : public YTableCell<int> {
    Q_OBJECT

public:
    void UpdateCell(YTable<int>* table, int index, const int& type) override;

protected:
    void Awake() override;

private:
    Task<> OnClick();

    VIEW_FIELD(Picture*, m_BG);
    VIEW_FIELD(YButton*, m_Button);

    // Set by UpdateCell, so it is null until the cell is first filled.
    RankTypeTable* m_Table = nullptr;
    int m_iType = 0;
};
