/*
 * Keeps the selected headline in the table, while each cell draws itself by comparing its index
 * with it.
 */
#include "panels/news/news_table.h"

REGISTER_QML_TYPE(NewsTable);
REGISTER_QML_TYPE(NewsCell);

void NewsTable::Select(int index) {
    // The new index is stored before the refresh, because the cells read it while they are
    // redrawn.
    if (std::exchange(m_iCurrent, index) == index) return;
    Table()->RefreshCells();
    emit OnSelected();
}

void NewsCell::Awake() { connect(m_Button, &YButton::OnClick, this, &NewsCell::OnClick); }

void NewsCell::UpdateCell(YTable<NewsData>* table, int index, const NewsData& news) {
    m_Table = static_cast<NewsTable*>(table);
    m_iIndex = index;
    m_BG->SetSprite(m_BGImage[index == m_Table->CurrentIndex() ? 1 : 0]);
    m_Title->SetText(news.strTitle);
    m_Time->SetText(news.strTime);
}

void NewsCell::OnClick() { m_Table->Select(m_iIndex); }
