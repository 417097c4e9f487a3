#pragma once

#include "engine/view/label.h"
#include "engine/view/picture.h"
#include "foundation/widgets/y_button.h"
#include "foundation/widgets/y_table.h"
#include "platform/state/records.h"

/// The headlines, one of which is selected.
class NewsTable : public YTable<NewsData> {
    Q_OBJECT

public:
    int CurrentIndex() const { return m_iCurrent; }
    /// Does nothing for the row that is selected already.
    void Select(int index);

signals:
    void OnSelected();

private:
    int m_iCurrent = 0;
};

class NewsCell : public YTableCell<NewsData> {
    Q_OBJECT

public:
    void UpdateCell(YTable<NewsData>* table, int index, const NewsData& news) override;

protected:
    void Awake() override;

private:
    void OnClick();

    VIEW_FIELD(Picture*, m_BG);
    /// For an ordinary row, and for the selected one.
    VIEW_FIELD(QStringList, m_BGImage);
    VIEW_FIELD(Label*, m_Title);
    VIEW_FIELD(Label*, m_Time);
    VIEW_FIELD(YButton*, m_Button);

    NewsTable* m_Table = nullptr;
    int m_iIndex = 0;
};
