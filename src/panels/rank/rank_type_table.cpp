/*
 * Draws the tabs of the rankings and switches between them. A tap requests the rows of the tapped
 * type and, once they arrive, stores that type in the table before emitting the rows, so a
 * listener that reads the table already finds the new selection.
 */
#include "panels/rank/rank_type_table.h"

#include "engine/core/format.h"
#include "foundation/text/extensions_localization.h"
#include "panels/rank/rank_request.h"
#include "scenes/base/base_scene.h"

REGISTER_QML_TYPE(RankTypeTable);
REGISTER_QML_TYPE(RankTypeCell);

void RankTypeCell::Awake() { connect(m_Button, &YButton::OnClick, this, &RankTypeCell::OnClick); }

void RankTypeCell::UpdateCell(YTable<int>* table, int /*index*/, const int& type) {
    m_Table = static_cast<RankTypeTable*>(table);
    m_iType = type;
    // Type 3 gets the image RankType32 while it is selected and RankType31 otherwise.
    const int look = type == m_Table->CurrentType ? 2 : 1;
    ExtensionsLocalization::SetLocalizedImage(m_BG, "Rank", Format(u"RankType{0}{1}", {type, look}));
}

Task<> RankTypeCell::OnClick() {
    // A list that still glides may give this cell another type before the reply is here.
    const int type = m_iType;
    if (type == m_Table->CurrentType) co_return;
    const BusyHold busy = BaseScene::Current()->TryBusy(Overlay::Dimmed);
    if (!busy) co_return;
    const QList<RankData> rows = co_await RequestRanking(IsRankingOnline(), type);
    // Without rows, the former type stays selected and no signal goes out.
    if (rows.isEmpty()) co_return;
    m_Table->CurrentType = type;
    emit m_Table->OnRankLoaded(rows);
}
